// The VRM meta component on an avatar root: who made the avatar and what its licence allows, and
// its thumbnail texture (null when the file has none). Filled once by the importer; read by the
// slot picture and the licence panel.
//
// Permission fields unknown to VRM 0.x, or missing, read as their most restrictive value.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/render/texture.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm0_schema.h"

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
};

void AttachMeta(const AvatarParts& parts, const Vrm0Meta& meta);

}  // namespace kelvaro::vrm
