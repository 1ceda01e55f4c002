// The VRM meta component on an avatar root: who made the avatar and what its licence allows, and
// its thumbnail texture (null when the file has none). Filled once by the importer; read by the
// slot picture and the licence panel.
//
// Permission fields unknown to VRM 0.x, or missing, read as their most restrictive value. A VRM 1.0
// file fills the same fields from its own (authors and references joined with ", "; any commercial use
// but "personalNonProfit" allows commercial use; the licence is Other with its licence URL) and keeps
// its own licence terms in `vrm1`, which a VRM 0.x file leaves empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/render/texture.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm0_schema.h"
#include "platform/vrm/vrm1_schema.h"

namespace kelvaro::vrm {

enum class AllowedUser { OnlyAuthor, ExplicitlyLicensedPerson, Everyone };
enum class UsagePermission { Disallow, Allow };
enum class LicenseType {
    Redistribution_Prohibited,
    CC0,
    CC_BY,
    CC_BY_NC,
    CC_BY_SA,
    CC_BY_NC_SA,
    CC_BY_ND,
    CC_BY_NC_ND,
    Other,
};

enum class AvatarPermission { OnlyAuthor, OnlySeparatelyLicensedPerson, Everyone };
enum class CommercialUsage { PersonalNonProfit, PersonalProfit, Corporation };
enum class CreditNotation { Required, Unnecessary };
enum class Modification { Prohibited, AllowModification, AllowModificationRedistribution };

// The licence terms of a VRM 1.0 avatar.
struct Vrm1Licence {
    std::string copyrightInformation;
    std::string licenseUrl;
    AvatarPermission avatarPermission = AvatarPermission::OnlyAuthor;
    bool allowExcessivelyViolentUsage = false;
    bool allowExcessivelySexualUsage = false;
    CommercialUsage commercialUsage = CommercialUsage::PersonalNonProfit;
    bool allowPoliticalOrReligiousUsage = false;
    bool allowAntisocialOrHateUsage = false;
    CreditNotation creditNotation = CreditNotation::Required;
    bool allowRedistribution = false;
    Modification modification = Modification::Prohibited;
    std::string otherLicenseUrl;
};

class VrmMeta : public Component {
public:
    std::string title;
    std::string version;
    std::string author;
    std::string contactInformation;
    std::string reference;
    render::TexturePtr thumbnail;
    AllowedUser allowedUser = AllowedUser::OnlyAuthor;
    UsagePermission violentUsage = UsagePermission::Disallow;
    UsagePermission sexualUsage = UsagePermission::Disallow;
    UsagePermission commercialUsage = UsagePermission::Disallow;
    std::string otherPermissionUrl;
    LicenseType license = LicenseType::Redistribution_Prohibited;
    std::string otherLicenseUrl;
    std::optional<Vrm1Licence> vrm1;
};

void AttachMeta(const AvatarParts& parts, const Vrm0Meta& meta);
// thumbnail: the texture that shows the file's thumbnail image, or null.
void AttachMeta(const AvatarParts& parts, const Vrm1Meta& meta, render::TexturePtr thumbnail);

}  // namespace kelvaro::vrm
