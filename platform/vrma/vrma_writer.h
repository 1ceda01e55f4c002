// Writes a pose as a VRM Animation file: a binary glTF (GLB) whose nodes are the present humanoid bones
// in their rest T-pose (identity rotations, each placed at its joint relative to its nearest present
// ancestor bone; the hips a scene root), whose root extension VRMC_vrm_animation (specVersion "1.0")
// maps the VRM 1.0 bone names to those nodes, and whose one animation holds a single key at time 0: a
// rotation for every bone (its local rotation, so the chain of them gives each bone its turn) and the
// hips' translation. The eyes, which the format does not let a bone map name, get no nodes: their turns
// go into the animation's extras as {"eyeTurns": {"leftEye": [x, y, z, w], "rightEye": [...]}}, which
// other programs ignore and our reader takes back.
//
// Expressions and look-at are not written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/vrma/vrma_error.h"
#include "platform/vrma/vrma_pose.h"

namespace kelvaro::vrma {

// The file's bytes. The pose must have the hips.
std::vector<std::uint8_t> EncodeVrma(const VrmaPose& pose);
// CannotOpen (naming the file) when it cannot be written.
VrmaResult<void> WriteVrmaFile(const std::filesystem::path& path, const VrmaPose& pose);

}  // namespace kelvaro::vrma
