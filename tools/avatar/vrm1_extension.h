// The VRM 1.0 extensions of an avatar turned to face +Z (vrm1_turn.h): VRMC_vrm (meta, humanoid with
// VRM 1.0's bone names, look-at, expressions), VRMC_springBone (one spring per chain from each root down
// its first children, with the colliders), and VRMC_materials_mtoon on each material, with the values of
// the VRM 0.x file in VRM 1.0's form (linear colours, metres, 1.0's shading shift and toony).
// Adds them to the glTF document whose nodes, meshes and materials are already written.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/avatar/avatar_document.h"

namespace kelvaro::avatar {

void AddVrm1Extensions(const AvatarDocument& document, nlohmann::json& gltf);

}  // namespace kelvaro::avatar
