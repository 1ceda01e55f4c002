// The seventeen preset pose categories, in the menu's order, and what belongs to each: the folder its
// pose files are read from and the menu button that carries its label (button_language.h holds the
// labels). Tables about the categories are std::arrays indexed with Index(category).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/ui/button_language.h"

namespace kelvaro {

enum class PoseCategory {
    Standing1,
    Standing2,
    Standing3,
    Crouching,
    StandingKnee,
    Sit,
    Chair,
    FallDown,
    Sleepy,
    Gymnastic,
    Rest,
    Ground,
    TreadOn,
    Apologize,
    Grab,
    Jump,
    Fly,
};

inline constexpr size_t kPoseCategoryCount = 17;

constexpr size_t Index(PoseCategory category) {
    return static_cast<size_t>(category);
}

// Every category, in menu order.
inline constexpr std::array<PoseCategory, kPoseCategoryCount> kPoseCategories = [] {
    std::array<PoseCategory, kPoseCategoryCount> all{};
    for (size_t i = 0; i < kPoseCategoryCount; ++i) all[i] = static_cast<PoseCategory>(i);
    return all;
}();

// The folder of each category under the poses folder.
inline constexpr std::array<std::string_view, kPoseCategoryCount> kPoseCategoryFolders{
    "standing1", "standing2", "standing3", "crouching", "standingknee", "sit",  "chair", "falldown", "sleepy",
    "gymnastic", "rest",      "ground",    "tread_on",  "apologize",    "grab", "jump",  "fly",
};

// The menu's category buttons list the categories first, in the same order.
constexpr LabelledButton CategoryButtonOf(PoseCategory category) {
    return static_cast<LabelledButton>(Index(category));
}
static_assert(CategoryButtonOf(PoseCategory::Standing1) == LabelledButton::Standing1);
static_assert(CategoryButtonOf(PoseCategory::Fly) == LabelledButton::Fly);
static_assert(Index(LabelledButton::OriginalCategory) == kPoseCategoryCount);

}  // namespace kelvaro
