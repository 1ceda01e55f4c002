// The "VRM" glTF extension (VRM 0.x) for an avatar: meta, humanoid bone map, first-person and gaze
// settings, blend-shape groups, spring bones with colliders, and the MToon material properties.
// Node indices are bone indices (the skeleton's nodes come first in the file).
#pragma once

#include <nlohmann/json.hpp>

#include "tools/avatar/avatar_document.h"

namespace kelvaro::avatar {

nlohmann::json VrmExtensionJson(const AvatarDocument& document);

}  // namespace kelvaro::avatar
