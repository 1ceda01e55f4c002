/*
 * Copies the file's meta block into a component on the avatar root. Free text is taken over as it
 * is, while permission and licence names go through FromName, which matches them against the
 * tables below and falls back to the strictest choice. The thumbnail is picked from the already
 * loaded textures, so those must be in place first.
 */
#include "platform/vrm/vrm_meta.h"

#include <array>
#include <utility>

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

}  // namespace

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
