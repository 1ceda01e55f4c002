// Reading the service's answers, the credential file, licence classes and the library's texts.
#include <gtest/gtest.h>

#include "platform/hubclient/credential.h"
#include "platform/hubclient/hub_dictionary.h"
#include "platform/hubclient/hub_json.h"
#include "platform/hubclient/license_class.h"
#include "platform/hubclient/url.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

using namespace hub;

TEST(HubAnswers, ModelListKeepsIdsExactAndToleratesMissingFields) {
    const auto page = ReadModelPage(
        R"({"data": [{"id": "9007199254740993", "name": null, "character": {"name": "Mio", "user": {"id": 18446744073709551615, "name": "Ren"}}},
                     {"id": 9007199254740995}],
            "_links": {"next": {"href": "/api/hearts?max_id=9007199254740995&count=2"}}})",
        ListKind::Hearts);
    ASSERT_TRUE(page) << page.error().message;
    ASSERT_EQ(page->models.size(), 2u);
    EXPECT_EQ(page->models[0].id, "9007199254740993");
    EXPECT_EQ(page->models[0].ShownName(), "Mio");
    EXPECT_EQ(page->models[0].publisher.id, "18446744073709551615");
    EXPECT_FALSE(page->models[0].license.has_value());
    EXPECT_EQ(page->models[1].id, "9007199254740995");  // an id sent as a number, written out exactly
    EXPECT_EQ(page->nextHref, "/api/hearts?max_id=9007199254740995&count=2");
}

TEST(HubAnswers, StaffPicksAreUnwrapped) {
    const auto page = ReadModelPage(
        R"({"data": [{"id": "1", "character_model": {"id": "77", "name": "Pick"}}]})", ListKind::StaffPicks);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->models.size(), 1u);
    EXPECT_EQ(page->models[0].id, "77");
    EXPECT_TRUE(page->nextHref.empty());
}

TEST(HubAnswers, BrokenAnswersAreRefusedWithAReason) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    for (const std::string& text :
         {std::string("not json"), std::string("[]"), std::string(R"({"data": {}})"),
          std::string(R"({"data": [{"name": "no id"}]})"), std::string(R"({"data": [{"id": "../../etc"}]})"),
          std::string(R"({"data": [{"id": 1.5}]})"), std::string(R"({"data": [7]})"),
          "{\"data\": " + deep + "}"}) {
        SCOPED_TRACE(text.substr(0, 60));
        const auto page = ReadModelPage(text, ListKind::Own);
        ASSERT_FALSE(page);
        EXPECT_EQ(page.error().kind, HubErrorKind::BadAnswer);
    }
}

TEST(HubAnswers, PropertySheetAccountLicenceAndTokens) {
    const auto property = ReadModelProperty(
        R"({"data": {"id": "5", "spec_version": null, "triangle_count": "1200", "joint_count": 64,
            "character_model_version_material": {"materials": [{"name": "Face", "extensions": {"KHR_materials_unlit": {}}},
                                                               {"name": "Hair"}]}}})");
    ASSERT_TRUE(property) << property.error().message;
    EXPECT_EQ(property->triangleCount, 1200);
    EXPECT_EQ(property->jointCount, 64);
    EXPECT_EQ(property->vrmVersion, "");
    ASSERT_EQ(property->materials.size(), 2u);
    EXPECT_TRUE(property->materials[0].isUnlit);
    EXPECT_FALSE(property->materials[1].hasExtensions);

    const auto account = ReadAccount(
        R"({"data": {"user_detail": {"user": {"id": "42", "name": "Aoi", "icon": {"sq170": {"url": "u"}}}}}})");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->icon.url, "u");
    EXPECT_FALSE(ReadAccount(R"({"data": {"user_detail": {}}})"));

    const auto tokens = ReadTokenAnswer(R"({"access_token": "a", "expires_in": 100, "created_at": 1000})", 5);
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->expiresAt, 1100);
    EXPECT_TRUE(tokens->refreshToken.empty());
    EXPECT_FALSE(ReadTokenAnswer(R"({"token_type": "Bearer"})", 5));

    EXPECT_EQ(ReadServiceError(R"({"error": {"code": "COMMON_NOT_FOUND", "message": "gone"}})").message,
              "gone");
    EXPECT_EQ(ReadOAuthError(R"({"error": "invalid_grant"})"), "invalid_grant");
}

TEST(HubLicence, EveryConditionValueFallsInItsClass) {
    struct Case {
        LicenseCondition condition;
        const char* value;
        LicenseClass expected;
    };
    const Case cases[] = {
        {LicenseCondition::AvatarUse, "everyone", LicenseClass::Ok},
        {LicenseCondition::AvatarUse, "author", LicenseClass::Ng},
        {LicenseCondition::AvatarUse, "default", LicenseClass::NotSet},
        {LicenseCondition::Violence, "allow", LicenseClass::Ok},
        {LicenseCondition::Sexuality, "disallow", LicenseClass::Ng},
        {LicenseCondition::CorporateCommercial, "allow", LicenseClass::Ok},
        {LicenseCondition::PersonalCommercial, "profit", LicenseClass::Profit},
        {LicenseCondition::PersonalCommercial, "nonprofit", LicenseClass::NonProfit},
        {LicenseCondition::PersonalCommercial, "disallow", LicenseClass::Ng},
        {LicenseCondition::PersonalCommercial, "default", LicenseClass::NotSet},
        {LicenseCondition::Modification, "allow_modification",
         LicenseClass::Ng},  // unknown: never a permission
        {LicenseCondition::Redistribution, "allow", LicenseClass::Ok},
        {LicenseCondition::Credit, "necessary", LicenseClass::Need},
        {LicenseCondition::Credit, "unnecessary", LicenseClass::NoNeed},
        {LicenseCondition::Credit, "default", LicenseClass::NotSet},
        {LicenseCondition::Credit, "someday", LicenseClass::Need},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LicenseConditionKey(c.condition)) + " = " + c.value);
        LicenseRecord record{"default", "default", "default", "default",
                             "default", "default", "default", "default"};
        std::string* fields[] = {&record.characterizationAllowedUser,
                                 &record.violentExpression,
                                 &record.sexualExpression,
                                 &record.corporateCommercialUse,
                                 &record.personalCommercialUse,
                                 &record.modification,
                                 &record.redistribution,
                                 &record.credit};
        *fields[static_cast<int>(c.condition)] = c.value;
        EXPECT_EQ(Classify(record, c.condition), c.expected);
    }
}

TEST(HubLicence, VrmOneMetaIsReadAsConditions) {
    const auto page = ReadModelPage(
        R"({"data": [{"id": "1", "license": {"credit": "unnecessary"},
             "latest_character_model_version": {"id": "2", "spec_version": "1.0", "vrm_meta": {
               "avatarPermission": "everyone", "commercialUsage": "personalNonProfit", "modification": "prohibited",
               "allowRedistribution": true, "creditNotation": "required"}}}]})",
        ListKind::Own);
    ASSERT_TRUE(page);
    const LicenseRecord& license = *page->models[0].license;
    EXPECT_EQ(Classify(license, LicenseCondition::AvatarUse), LicenseClass::Ok);
    EXPECT_EQ(Classify(license, LicenseCondition::Violence), LicenseClass::NotSet);
    EXPECT_EQ(Classify(license, LicenseCondition::PersonalCommercial), LicenseClass::NonProfit);
    EXPECT_EQ(Classify(license, LicenseCondition::CorporateCommercial), LicenseClass::Ng);
    EXPECT_EQ(Classify(license, LicenseCondition::Modification), LicenseClass::Ng);
    EXPECT_EQ(Classify(license, LicenseCondition::Redistribution), LicenseClass::Ok);
    EXPECT_EQ(Classify(license, LicenseCondition::Credit), LicenseClass::Need);  // the meta, not "license"
}

TEST(HubLicence, TextsInBothLanguages) {
    EXPECT_EQ(HubText(HubLocale::English, "license.type.profit"), "YES - For-profit use (donations)");
    EXPECT_EQ(HubText(HubLocale::Japanese, "license.type.profit"), "OK - ギフティング");
    EXPECT_EQ(HubText(HubLocale::Japanese, kLicenseTitleKey), "モデルデータの利用条件");
    EXPECT_EQ(HubText(HubLocale::English, "view.login.login"), "");
    for (LicenseCondition condition : kLicenseConditions) {
        EXPECT_FALSE(HubText(HubLocale::English, LicenseConditionKey(condition)).empty());
        EXPECT_FALSE(HubText(HubLocale::Japanese, LicenseConditionKey(condition)).empty());
    }
    EXPECT_EQ(LicenseClassColour(LicenseClass::Need), "#FF2B00");
}

TEST(HubLinks, OnlyTheServicesOwnOriginResolves) {
    const Url base = *ParseUrl("https://hub.vroid.com");
    EXPECT_EQ(ResolveLink(base, "/api/hearts?max_id=1")->Text(), "https://hub.vroid.com/api/hearts?max_id=1");
    EXPECT_EQ(ResolveLink(base, "https://HUB.vroid.com:443/api/x")->Origin(), base.Origin());
    EXPECT_NE(ResolveLink(base, "https://hub.vroid.com.evil.example/api/x")->Origin(), base.Origin());
    EXPECT_NE(ResolveLink(base, "http://hub.vroid.com/api/x")->Origin(), base.Origin());
    EXPECT_FALSE(ResolveLink(base, "//evil.example/api/x"));
    EXPECT_FALSE(ParseUrl("https://user@hub.vroid.com/"));
    EXPECT_FALSE(IsAllowedServiceUrl(*ParseUrl("http://hub.vroid.com")));
    EXPECT_TRUE(IsAllowedServiceUrl(*ParseUrl("http://127.0.0.1:8750")));
    EXPECT_EQ(EncodeParameters({{"redirect_uri", "http://127.0.0.1:5"}, {"scope", "default heart"}}),
              "redirect_uri=http%3A%2F%2F127.0.0.1%3A5&scope=default%20heart");
}

TEST(HubCredential, MissingFileGivesTheFixedErrorAndABadOneALogLineWithoutItsContent) {
    const testing::TempFolder temp;
    const auto missing = LoadCredential(temp.path() / "credential.json");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "You have to place the credential.json.bytes in the Resources folder");

    const auto file =
        temp.Write("credential.json", R"({"application_id": "app", "secret": "s3cr3t-value", "scope": 5})");
    testing::LogCapture log;
    const auto unreadable = LoadCredential(file);
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.error().kind, HubErrorKind::Configuration);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("unreadable"), std::string::npos);
    EXPECT_EQ(log.messages[0].find("s3cr3t-value"), std::string::npos);

    const auto good = ReadCredentialText(
        R"({"application_id": "app", "secret": "s", "redirect_uri": "urn:ietf:wg:oauth:2.0:oob", "scope": ["default", "heart"]})");
    ASSERT_TRUE(good);
    EXPECT_TRUE(good->UsesTypedCode());
    EXPECT_EQ(good->ScopeText(), "default heart");
    EXPECT_FALSE(ReadCredentialText(
        R"({"application_id": "app", "secret": "s", "redirect_uri": "https://evil.example/cb", "scope": []})"));
}

}  // namespace
}  // namespace kelvaro
