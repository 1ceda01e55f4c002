// Sorting a model's conditions of use into the classes the detail sheet shows, one per condition.
//
// Each of the eight conditions reads one field of the licence record: "allow" (or "everyone" for avatar
// use) is OK, "default" is not set, and anything else is NG; personal commercial use is OK for profit or
// OK non-profit; credit is need or no need. A value the service may add later is never read as a
// permission: it is NG, and an unknown credit value counts as needing credit.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/engine/enum_values.h"
#include "platform/hubclient/hub_records.h"

namespace kelvaro::hub {

enum class LicenseCondition {
    AvatarUse,
    Violence,
    Sexuality,
    CorporateCommercial,
    PersonalCommercial,
    Modification,
    Redistribution,
    Credit,
};
inline constexpr std::size_t kLicenseConditionCount = 8;

enum class LicenseClass { Ok, Ng, Need, NoNeed, Profit, NonProfit, NotSet };
inline constexpr std::size_t kLicenseClassCount = 7;

LicenseClass Classify(const LicenseRecord& license, LicenseCondition condition);

// The dictionary keys: "license.text.can_use_avatar", ... and "license.type.ok", ...
std::string_view LicenseConditionKey(LicenseCondition condition);
std::string_view LicenseClassKey(LicenseClass value);
// The colour a value is drawn in, "#RRGGBB".
std::string_view LicenseClassColour(LicenseClass value);
// The heading's key, "license.text.title".
inline constexpr std::string_view kLicenseTitleKey = "license.text.title";

inline constexpr auto kLicenseConditions = AllValues<LicenseCondition, kLicenseConditionCount>();

}  // namespace kelvaro::hub
