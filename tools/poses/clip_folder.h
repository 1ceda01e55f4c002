// The preset-pose clip files of a category: <poses folder>/<category>/NN.json, one static clip each,
// NN = 01, 02, … in menu order (file NN is the clip of pose button NN, clip index NN − 1).
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/humanoid/animation_clip.h"

namespace kelvaro::poses {

// The category's clip files, in menu order; empty when there are none.
std::vector<std::filesystem::path> CategoryClipFiles(const std::filesystem::path& posesFolder,
                                                     std::string_view category);

// Replaces the category's clip files with these clips; empty on success, else a one-line reason.
std::string WriteCategoryClips(const std::filesystem::path& posesFolder, std::string_view category,
                               std::span<const AnimationClip> clips);

}  // namespace kelvaro::poses
