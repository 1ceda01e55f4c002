// Where each preset pose category's clips come from: its folder under the poses folder.
#pragma once

#include <array>
#include <string_view>

#include "app/ui/pose_category.h"

namespace kelvaro {

// The folder of each category under the poses folder.
inline constexpr std::array<std::string_view, kPoseCategoryCount> kPoseCategoryFolders{
    "standing1", "standing2", "standing3", "crouching", "standingknee", "sit",  "chair", "falldown", "sleepy",
    "gymnastic", "rest",      "ground",    "tread_on",  "apologize",    "grab", "jump",  "fly",
};

}  // namespace kelvaro
