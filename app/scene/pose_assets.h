// The preset poses of the seventeen categories, read from the clip files of a poses folder:
// <poses>/<category folder>/01.json, 02.json, … in menu order (file NN is pose button NN).
//
// Every category must have between 1 and 60 files, numbered from 01 without a gap, and every file must
// read as a clip (clip_json.h). Anything else is an error naming the folder or file and the reason, so a
// broken install is reported at start rather than showing an empty menu. Files of other names are ignored.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "app/posing/change_animation_clip.h"
#include "app/scene/scene_result.h"
#include "app/ui/button_language_manager.h"

namespace kelvaro {

// The folder of category 0–16 under the poses folder ("standing1" … "fly").
inline constexpr std::array<std::string_view, kPoseCategoryCount> kPoseCategoryFolders = {
    "standing1", "standing2", "standing3", "crouching", "standingknee", "sit",  "chair", "falldown", "sleepy",
    "gymnastic", "rest",      "ground",    "tread_on",  "apologize",    "grab", "jump",  "fly",
};

using PoseCategoryClips = std::array<PoseClipList, kPoseCategoryCount>;

SceneResult<PoseCategoryClips> LoadPoseCategories(const std::filesystem::path& posesFolder);

}  // namespace kelvaro
