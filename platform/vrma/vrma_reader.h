// Reads the pose of a VRM Animation file (.vrma): a binary glTF (GLB) with the root extension
// VRMC_vrm_animation (specVersion "1.0" or "1.0-draft"), whose humanoid bone map names nodes by their
// VRM 1.0 bone names.
//
// The pose is the first key of the file's first animation: every node takes its rest placement, then
// the first key of each of its rotation and translation channels (LINEAR, STEP or CUBICSPLINE), and each
// humanoid bone's turn and rest joint come from the placed tree (vrma_pose.h); the hips also give their
// posed position. The eyes, which the format does not animate (a bone map may name them; they are
// skipped), take their turns from the animation's extras when it has ours (vrma_writer.h). Translations of
// other bones, scales, expressions and look-at are not read.
//
// Everything from outside is checked before use: the file size (kMaxVrmaFileBytes), the GLB container's
// lengths, JSON nesting, node, accessor and channel counts, every index, and every accessor, buffer view
// and buffer against the lengths around it; only the GLB's own buffer is read; every bone is placed within
// 10 km of the origin. Bone names must be VRM 1.0
// names, each bone and each node named once, and the required bones present. A failure is one line that
// names the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/vrma/vrma_error.h"
#include "platform/vrma/vrma_pose.h"

namespace kelvaro::vrma {

inline constexpr std::uint64_t kMaxVrmaFileBytes = 64ull << 20;
inline constexpr std::size_t kMaxVrmaNodes = 4096;
inline constexpr std::size_t kMaxVrmaNodeDepth = 256;
inline constexpr std::size_t kMaxVrmaChannels = 65536;  // channels, samplers and accessors each

// `fileName` is what the messages call the file.
VrmaResult<VrmaPose> DecodeVrma(std::span<const std::uint8_t> bytes, std::string_view fileName);
VrmaResult<VrmaPose> ReadVrmaFile(const std::filesystem::path& path);

}  // namespace kelvaro::vrma
