// The humanoid bone names of VRM 1.0, which VRM Animation files use as the keys of their bone map:
// those of VRM 0.x except the thumbs (0.x thumbProximal/Intermediate/Distal are 1.0
// thumbMetacarpal/Proximal/Distal).
#pragma once

#include <optional>
#include <string_view>

#include "platform/humanoid/human_bones.h"

namespace kelvaro::vrma {

// "leftThumbMetacarpal" for LeftThumbProximal.
std::string_view Vrm1BoneName(HumanBodyBones bone);
// The bone this VRM 1.0 name means (exact spelling), if any.
std::optional<HumanBodyBones> BoneFromVrm1Name(std::string_view name);

}  // namespace kelvaro::vrma
