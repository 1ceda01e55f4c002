#include "platform/hubclient/license_class.h"

#include <string>

namespace kelvaro::hub {
namespace {

LicenseClass AllowOrNot(const std::string& value, std::string_view allowed) {
    if (value == "default") return LicenseClass::NotSet;
    return value == allowed ? LicenseClass::Ok : LicenseClass::Ng;
}

}  // namespace

LicenseClass Classify(const LicenseRecord& license, LicenseCondition condition) {
    switch (condition) {
        case LicenseCondition::AvatarUse:
            return AllowOrNot(license.characterizationAllowedUser, "everyone");
        case LicenseCondition::Violence:
            return AllowOrNot(license.violentExpression, "allow");
        case LicenseCondition::Sexuality:
            return AllowOrNot(license.sexualExpression, "allow");
        case LicenseCondition::CorporateCommercial:
            return AllowOrNot(license.corporateCommercialUse, "allow");
        case LicenseCondition::PersonalCommercial:
            if (license.personalCommercialUse == "profit") return LicenseClass::Profit;
            if (license.personalCommercialUse == "nonprofit") return LicenseClass::NonProfit;
            return AllowOrNot(license.personalCommercialUse, "");
        case LicenseCondition::Modification:
            return AllowOrNot(license.modification, "allow");
        case LicenseCondition::Redistribution:
            return AllowOrNot(license.redistribution, "allow");
        case LicenseCondition::Credit:
            if (license.credit == "default") return LicenseClass::NotSet;
            return license.credit == "unnecessary" ? LicenseClass::NoNeed : LicenseClass::Need;
    }
    return LicenseClass::Ng;
}

std::string_view LicenseConditionKey(LicenseCondition condition) {
    static constexpr std::string_view kKeys[kLicenseConditionCount] = {
        "license.text.can_use_avatar",
        "license.text.can_use_violence",
        "license.text.can_use_sexuality",
        "license.text.can_use_corporate_commercial",
        "license.text.can_use_personal_commercial",
        "license.text.can_modify",
        "license.text.can_redistribute",
        "license.text.show_credit",
    };
    return kKeys[static_cast<std::size_t>(condition)];
}

std::string_view LicenseClassKey(LicenseClass value) {
    static constexpr std::string_view kKeys[kLicenseClassCount] = {
        "license.type.ok",     "license.type.ng",         "license.type.need",    "license.type.no_need",
        "license.type.profit", "license.type.non_profit", "license.type.not_set",
    };
    return kKeys[static_cast<std::size_t>(value)];
}

std::string_view LicenseClassColour(LicenseClass value) {
    static constexpr std::string_view kColours[kLicenseClassCount] = {
        "#B1CC29", "#ADADAD", "#FF2B00", "#5C5C5C", "#B1CC29", "#B1CC29", "#ADADAD",
    };
    return kColours[static_cast<std::size_t>(value)];
}

}  // namespace kelvaro::hub
