// The licence panel and the licence buttons: a slot's record on the panel, the avatar's licence terms
// from its VRM meta of either version, the featured character's links for its exact name only, and the
// buttons of filled slots only.
#include "app/shell/license_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/license_buttons.h"
#include "app/shell/license_terms.h"
#include "platform/engine/scene.h"
#include "platform/render/texture.h"
#include "platform/vrm/vrm_meta.h"
#include "tests/app/shell/avatar_files.h"
#include "tests/app/shell/shell_scene.h"
#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

class LicensePanelTest : public ::testing::Test {
protected:
    LicensePanel& Make(const FeaturedCharacter& featured) {
        PerSlot<Ref<ui::RawImage>> pictures;
        for (const Slot slot : Slot::All()) {
            pictures[slot] = scene.CreateObject("SlotPicture" + std::to_string(slot.number()))
                                 .AddComponent<ui::RawImage>();
        }
        slotPicture = pictures[Slot::At(2)].Get();
        scene.SetLanguage(DeviceLanguage{"en"});  // the terms are written in the scene's language
        panelObject.SetActive(false);
        return scene.CreateObject("VRoidLicenseManager")
            .AddComponent<LicensePanel>(
                LicensePanel::Controls{panelObject, portrait, name, publisher, profile, homePage, terms,
                                       licensePage, pictures, "Unknown"},
                [this](Slot slot) -> const SlotRecord& { return records[slot]; },
                [this](Slot slot) -> const GameObject* { return avatars[slot]; }, featured);
    }

    LinkButton& Link(const char* objectName) {
        return scene.CreateObject(objectName)
            .AddComponent<LinkButton>(
                [this](const std::string& address) {
                    opened.push_back(address);
                    return true;
                },
                nullptr);
    }

    Scene scene;
    GameObject& panelObject = scene.CreateObject("LicensePanel");
    ui::RawImage& portrait = scene.CreateObject("LicensePortrait").AddComponent<ui::RawImage>();
    ui::Text& name = scene.CreateObject("LicenseCharacterName").AddComponent<ui::Text>();
    ui::Text& publisher = scene.CreateObject("LicensePublisherName").AddComponent<ui::Text>();
    std::vector<std::string> opened;
    LinkButton& profile = Link("LicenseProfileButton");
    LinkButton& homePage = Link("LicenseHomePageButton");
    ui::Text& terms = scene.CreateObject("LicenseTerms").AddComponent<ui::Text>();
    LinkButton& licensePage = Link("LicensePageButton");
    ui::RawImage* slotPicture = nullptr;
    PerSlot<SlotRecord> records;
    PerSlot<const GameObject*> avatars{nullptr};
};

const FeaturedCharacter kFeatured{"Sakura Mochi", "https://example.org/@creator", "https://example.org/home"};

TEST_F(LicensePanelTest, OnlyTheExactFeaturedNameShowsTheCreatorsLinks) {
    LicensePanel& panel = Make(kFeatured);
    const struct {
        const char* name;
        bool featured;
    } cases[] = {
        {"Sakura Mochi", true},   {"sakura mochi", false},  {"SAKURA MOCHI", false}, {"Sakura  Mochi", false},
        {" Sakura Mochi", false}, {"Sakura Mochi ", false}, {"SakuraMochi", false},  {"", false},
    };
    for (const auto& c : cases) {
        records[Slot::At(1)] = {std::make_shared<render::Texture>(), c.name, "Creator"};
        panel.ShowSlot(Slot::At(1));
        EXPECT_TRUE(panelObject.activeSelf());
        EXPECT_EQ(profile.gameObject().activeSelf(), c.featured) << "'" << c.name << "'";
        EXPECT_EQ(homePage.gameObject().activeSelf(), c.featured) << "'" << c.name << "'";
        EXPECT_EQ(profile.address().has_value(), c.featured) << "'" << c.name << "'";
        EXPECT_EQ(homePage.address().has_value(), c.featured) << "'" << c.name << "'";
        profile.Press();
        homePage.Press();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{kFeatured.profileAddress, kFeatured.homePageAddress}))
        << "only the featured character's buttons open anything, each its own address";
}

TEST_F(LicensePanelTest, ShowsTheSlotsRecordAndFallsBackToTheSlotPicture) {
    LicensePanel& panel = Make(kFeatured);
    const auto hubPortrait = std::make_shared<render::Texture>();
    records[Slot::At(3)] = {hubPortrait, "<b>Rin</b>", "Studio K"};
    panel.ShowSlot(Slot::At(3));
    EXPECT_EQ(portrait.texture, hubPortrait);
    EXPECT_EQ(name.text, "<b>Rin</b>");
    EXPECT_EQ(publisher.text, "Studio K");

    // A file loaded before the Hub was used records nothing: its thumbnail stands in, and the names read
    // as unknown.
    const auto thumbnail = std::make_shared<render::Texture>();
    slotPicture->texture = thumbnail;
    panel.ShowSlot(Slot::At(2));
    EXPECT_EQ(portrait.texture, thumbnail);
    EXPECT_EQ(name.text, "Unknown");
    EXPECT_EQ(publisher.text, "Unknown");
    EXPECT_FALSE(profile.gameObject().activeSelf());
}

// The built-in avatar's terms as its VRM 1.0 file states them.
vrm::Vrm1Licence OpenLicence() {
    vrm::Vrm1Licence licence;
    licence.licenseUrl = "https://vrm.dev/licenses/1.0/";
    licence.avatarPermission = vrm::AvatarPermission::Everyone;
    licence.commercialUsage = vrm::CommercialUsage::Corporation;
    licence.creditNotation = vrm::CreditNotation::Unnecessary;
    licence.allowRedistribution = true;
    licence.modification = vrm::Modification::AllowModificationRedistribution;
    return licence;
}

TEST_F(LicensePanelTest, ShowsTheAvatarsLicenceTermsAndOpensItsLicencePage) {
    LicensePanel& panel = Make({});
    GameObject& avatar = scene.CreateObject("VRoid1");
    auto& meta = avatar.AddComponent<vrm::VrmMeta>();
    meta.vrm1 = OpenLicence();
    avatars[Slot::At(1)] = &avatar;
    panel.ShowSlot(Slot::At(1));
    EXPECT_EQ(terms.text,
              "Avatar use: Everyone\nCommercial use: Corporations too\nCredit: Not needed\n"
              "Redistribution: Allowed\nModification: Allowed, and to redistribute\n"
              "Licence URL: https://vrm.dev/licenses/1.0/");
    ASSERT_TRUE(licensePage.gameObject().activeSelf());
    licensePage.Press();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://vrm.dev/licenses/1.0/"}));

    // An empty slot shows that there are no terms, and no page.
    panel.ShowSlot(Slot::At(4));
    EXPECT_EQ(terms.text, "This avatar's file states no licence terms.");
    EXPECT_FALSE(licensePage.gameObject().activeSelf());
    EXPECT_FALSE(licensePage.address().has_value());
    licensePage.Press();
    EXPECT_EQ(opened.size(), 1u);
}

TEST(LicenseTerms, EachVersionsTermsInBothLanguages) {
    const DeviceLanguage english{"en"};
    const DeviceLanguage japanese{"ja"};
    vrm::VrmMeta vrm1;
    vrm1.vrm1 = vrm::Vrm1Licence{};  // every term at its most restrictive
    vrm1.vrm1->licenseUrl = "file:///etc/passwd";
    vrm::VrmMeta vrm0;
    vrm0.allowedUser = vrm::AllowedUser::ExplicitlyLicensedPerson;
    vrm0.commercialUsage = vrm::UsagePermission::Allow;
    vrm0.license = vrm::LicenseType::CC_BY_NC_SA;
    vrm::VrmMeta other;
    other.license = vrm::LicenseType::Other;
    other.otherLicenseUrl = "https://example.org/" + std::string(60, 'a') + "/terms";

    const struct {
        const char* what;
        const vrm::VrmMeta* meta;
        const DeviceLanguage& language;
        std::vector<std::string> lines;
        std::optional<std::string> page;
    } cases[] = {
        {"restrictive 1.0, a URL that is no web address",
         &vrm1,
         english,
         {"Avatar use: Only the author", "Commercial use: Personal, non-profit only", "Credit: Required",
          "Redistribution: Not allowed", "Modification: Not allowed", "Licence URL: file:///etc/passwd"},
         std::nullopt},
        {"restrictive 1.0 in Japanese",
         &vrm1,
         japanese,
         {"アバター利用：作者のみ", "商用利用：個人の非営利のみ", "クレジット表記：必要", "再配布：不可",
          "改変：不可", "ライセンスURL：file:///etc/passwd"},
         std::nullopt},
        {"0.x",
         &vrm0,
         english,
         {"Avatar use: Separately licensed persons", "Commercial use: Allowed", "Licence: CC BY-NC-SA"},
         std::nullopt},
        {"0.x in Japanese",
         &vrm0,
         japanese,
         {"アバター利用：許可された人のみ", "商用利用：可", "ライセンス：CC BY-NC-SA"},
         std::nullopt},
        {"0.x Other licence with a long URL, cut for display only",
         &other,
         english,
         {"Avatar use: Only the author", "Commercial use: Not allowed", "Licence: Other",
          "Licence URL: " + other.otherLicenseUrl.substr(0, 56) + "…"},
         other.otherLicenseUrl},
        {"no meta in Japanese",
         nullptr,
         japanese,
         {"このアバターのファイルにはライセンス情報がありません。"},
         std::nullopt},
    };
    for (const auto& c : cases) {
        const LicenseTerms terms = DescribeLicense(c.meta, c.language);
        EXPECT_EQ(terms.lines, c.lines) << c.what;
        EXPECT_EQ(terms.page, c.page) << c.what;
    }
}

TEST(LicenseTerms, TheBuiltInAvatarsFilesOfBothVersionsStateTheirTerms) {
    testing::ShellScene shell;
    const GameObject& vrm1 = shell.BuildAvatar(
        testing::AvatarFile("vrm1.vrm", testing::OptionsWith(&avatar::AvatarOptions::vrm1)));
    const GameObject& vrm0 = shell.BuildAvatar(testing::VrmAvatarFile());
    const LicenseTerms terms1 = DescribeLicense(vrm1.GetComponent<vrm::VrmMeta>(), {"en"});
    EXPECT_EQ(terms1.lines,
              (std::vector<std::string>{"Avatar use: Everyone", "Commercial use: Corporations too",
                                        "Credit: Not needed", "Redistribution: Allowed",
                                        "Modification: Allowed, and to redistribute",
                                        "Licence URL: https://vrm.dev/licenses/1.0/"}));
    EXPECT_EQ(terms1.page, "https://vrm.dev/licenses/1.0/");
    const LicenseTerms terms0 = DescribeLicense(vrm0.GetComponent<vrm::VrmMeta>(), {"ja"});
    EXPECT_EQ(terms0.lines,
              (std::vector<std::string>{"アバター利用：誰でも", "商用利用：可", "ライセンス：CC0"}));
    EXPECT_FALSE(terms0.page.has_value());
}

TEST(LicensePanel, NoFeaturedNameFeaturesNobodyAndTheSettingsNameIt) {
    testing::TempFolder folder;
    SettingsStore settings;
    ASSERT_TRUE(settings.Open(folder.path() / "settings.sqlite"));
    EXPECT_EQ(ReadFeaturedCharacter(settings).name, "");
    ASSERT_TRUE(settings.SetString(kFeaturedNameKey, kFeatured.name));
    ASSERT_TRUE(settings.SetString(kFeaturedProfileKey, kFeatured.profileAddress));
    ASSERT_TRUE(settings.SetString(kFeaturedHomePageKey, kFeatured.homePageAddress));
    const FeaturedCharacter read = ReadFeaturedCharacter(settings);
    EXPECT_EQ(read.name, kFeatured.name);
    EXPECT_EQ(read.profileAddress, kFeatured.profileAddress);
    EXPECT_EQ(read.homePageAddress, kFeatured.homePageAddress);
}

TEST(LicenseButtons, ShowFilledShowsOnlySlotsWithAnAvatarAndLeavesTheOthers) {
    Scene scene;
    PerSlot<Ref<GameObject>> objects;
    for (const Slot slot : Slot::All()) {
        objects[slot] = scene.CreateObject("LicenseButton" + std::to_string(slot.number()));
        objects[slot]->SetActive(false);
    }
    auto& buttons = scene.CreateObject("VRoidLicenseButtonChange").AddComponent<LicenseButtons>(objects);
    PerSlot<bool> filled{false};
    filled[Slot::At(0)] = filled[Slot::At(1)] = filled[Slot::At(3)] = true;
    auto holds = [&](Slot slot) { return filled[slot]; };
    buttons.ShowFilled(holds);
    for (const Slot slot : Slot::All()) EXPECT_EQ(objects[slot]->activeSelf(), filled[slot]) << slot.number();

    // Slot 1's avatar is deleted: its button goes, and does not come back.
    buttons.Hide(Slot::At(1));
    filled[Slot::At(1)] = false;
    buttons.HideAll();
    for (const Slot slot : Slot::All()) EXPECT_FALSE(objects[slot]->activeSelf()) << slot.number();
    buttons.ShowFilled(holds);
    EXPECT_FALSE(objects[Slot::At(1)]->activeSelf());
    EXPECT_TRUE(objects[Slot::At(3)]->activeSelf());
}

}  // namespace
}  // namespace kelvaro
