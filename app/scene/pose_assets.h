// The preset poses of the seventeen categories, read from the clip files of a poses folder:
// <poses>/<category folder>/01.json, 02.json, … in menu order (file NN is pose button NN).
//
// Every category must have between 1 and 60 files, numbered from 01 without a gap, and every file must
// read as a clip (clip_json.h). Anything else is an error naming the folder or file and the reason, so a
// broken install is reported at start rather than showing an empty menu. Files of other names are ignored.
#pragma once

#include <filesystem>

#include "app/posing/pose_library.h"
#include "app/scene/scene_result.h"

namespace kelvaro {

// The category folders are kPoseCategoryFolders (pose_category.h).
SceneResult<PoseCategoryClips> LoadPoseCategories(const std::filesystem::path& posesFolder);

}  // namespace kelvaro
