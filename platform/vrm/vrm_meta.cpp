#include "platform/vrm/vrm_meta.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace kelvaro::vrm {
namespace {

// Matching is exact, including letter case: "everyone" is not "Everyone", so it logs a warning and
// yields the restrictive value. An empty string yields the same value without a warning, since a
// missing field is not an error.
template <class Enum, size_t N>
Enum FromName(const std::array<std::pair<std::string_view, Enum>, N>& names, std::string_view field,
              const std::string& value, Enum restrictive) {
    for (const auto& [name, item] : names) {
        if (name == value) return item;
    }
    if (!value.empty())
        LogWarning("VRM meta." + std::string(field) + " has the unknown value \"" + value + "\"");
    return restrictive;
}

// The array size must equal the number of rows. A spare row would have an empty name, which would
// match an empty field before the restrictive fallback is reached.
constexpr std::array<std::pair<std::string_view, AllowedUser>, 3> kAllowedUsers{{
    {"OnlyAuthor", AllowedUser::OnlyAuthor},
    {"ExplicitlyLicensedPerson", AllowedUser::ExplicitlyLicensedPerson},
    {"Everyone", AllowedUser::Everyone},
}};

constexpr std::array<std::pair<std::string_view, UsagePermission>, 2> kUsages{{
    {"Disallow", UsagePermission::Disallow},
    {"Allow", UsagePermission::Allow},
}};

constexpr std::array<std::pair<std::string_view, LicenseType>, 9> kLicenses{{
    {"Redistribution_Prohibited", LicenseType::Redistribution_Prohibited},
    {"CC0", LicenseType::CC0},
    {"CC_BY", LicenseType::CC_BY},
    {"CC_BY_NC", LicenseType::CC_BY_NC},
    {"CC_BY_SA", LicenseType::CC_BY_SA},
    {"CC_BY_NC_SA", LicenseType::CC_BY_NC_SA},
    {"CC_BY_ND", LicenseType::CC_BY_ND},
    {"CC_BY_NC_ND", LicenseType::CC_BY_NC_ND},
    {"Other", LicenseType::Other},
}};

constexpr std::array<std::pair<std::string_view, AvatarPermission>, 3> kAvatarPermissions{{
    {"onlyAuthor", AvatarPermission::OnlyAuthor},
    {"onlySeparatelyLicensedPerson", AvatarPermission::OnlySeparatelyLicensedPerson},
    {"everyone", AvatarPermission::Everyone},
}};

constexpr std::array<std::pair<std::string_view, CommercialUsage>, 3> kCommercialUsages{{
    {"personalNonProfit", CommercialUsage::PersonalNonProfit},
    {"personalProfit", CommercialUsage::PersonalProfit},
    {"corporation", CommercialUsage::Corporation},
}};

constexpr std::array<std::pair<std::string_view, CreditNotation>, 2> kCreditNotations{{
    {"required", CreditNotation::Required},
    {"unnecessary", CreditNotation::Unnecessary},
}};

constexpr std::array<std::pair<std::string_view, Modification>, 3> kModifications{{
    {"prohibited", Modification::Prohibited},
    {"allowModification", Modification::AllowModification},
    {"allowModificationRedistribution", Modification::AllowModificationRedistribution},
}};

std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

UsagePermission Allowed(bool allowed) {
    return allowed ? UsagePermission::Allow : UsagePermission::Disallow;
}

}  // namespace

void AttachMeta(const AvatarParts& parts, const Vrm1Meta& meta, render::TexturePtr thumbnail) {
    VrmMeta& component = parts.root->AddComponent<VrmMeta>();
    component.title = meta.name;
    component.version = meta.version;
    component.author = Joined(meta.authors);
    component.contactInformation = meta.contactInformation;
    component.reference = Joined(meta.references);
    component.thumbnail = std::move(thumbnail);
    Vrm1Licence licence;
    licence.copyrightInformation = meta.copyrightInformation;
    licence.licenseUrl = meta.licenseUrl;
    licence.avatarPermission =
        FromName(kAvatarPermissions, "avatarPermission", meta.avatarPermission, AvatarPermission::OnlyAuthor);
    licence.allowExcessivelyViolentUsage = meta.allowExcessivelyViolentUsage;
    licence.allowExcessivelySexualUsage = meta.allowExcessivelySexualUsage;
    licence.commercialUsage = FromName(kCommercialUsages, "commercialUsage", meta.commercialUsage,
                                       CommercialUsage::PersonalNonProfit);
    licence.allowPoliticalOrReligiousUsage = meta.allowPoliticalOrReligiousUsage;
    licence.allowAntisocialOrHateUsage = meta.allowAntisocialOrHateUsage;
    licence.creditNotation =
        FromName(kCreditNotations, "creditNotation", meta.creditNotation, CreditNotation::Required);
    licence.allowRedistribution = meta.allowRedistribution;
    licence.modification =
        FromName(kModifications, "modification", meta.modification, Modification::Prohibited);
    licence.otherLicenseUrl = meta.otherLicenseUrl;

    constexpr std::array<AllowedUser, 3> kUsers{AllowedUser::OnlyAuthor,
                                                AllowedUser::ExplicitlyLicensedPerson, AllowedUser::Everyone};
    component.allowedUser = kUsers[static_cast<size_t>(licence.avatarPermission)];
    component.violentUsage = Allowed(licence.allowExcessivelyViolentUsage);
    component.sexualUsage = Allowed(licence.allowExcessivelySexualUsage);
    component.commercialUsage = Allowed(licence.commercialUsage != CommercialUsage::PersonalNonProfit);
    component.otherPermissionUrl = licence.otherLicenseUrl;
    component.license = LicenseType::Other;
    component.otherLicenseUrl = licence.licenseUrl;
    component.vrm1 = std::move(licence);
}

void AttachMeta(const AvatarParts& parts, const Vrm0Meta& meta) {
    VrmMeta& component = parts.root->AddComponent<VrmMeta>();
    component.title = meta.title;
    component.version = meta.version;
    component.author = meta.author;
    component.contactInformation = meta.contactInformation;
    component.reference = meta.reference;
    // The sign is tested before the cast, because a negative number would turn into a huge index.
    // An index out of range leaves the thumbnail null.
    if (meta.texture >= 0 && static_cast<size_t>(meta.texture) < parts.textures.size()) {
        component.thumbnail = parts.textures[static_cast<size_t>(meta.texture)];
    }
    component.allowedUser =
        FromName(kAllowedUsers, "allowedUserName", meta.allowedUserName, AllowedUser::OnlyAuthor);
    // The double "s" in the field name is the spelling VRM 0.x itself uses, so it must stay.
    component.violentUsage =
        FromName(kUsages, "violentUssageName", meta.violentUssageName, UsagePermission::Disallow);
    component.sexualUsage =
        FromName(kUsages, "sexualUssageName", meta.sexualUssageName, UsagePermission::Disallow);
    component.commercialUsage =
        FromName(kUsages, "commercialUssageName", meta.commercialUssageName, UsagePermission::Disallow);
    component.otherPermissionUrl = meta.otherPermissionUrl;
    component.license =
        FromName(kLicenses, "licenseName", meta.licenseName, LicenseType::Redistribution_Prohibited);
    component.otherLicenseUrl = meta.otherLicenseUrl;
}

}  // namespace kelvaro::vrm
