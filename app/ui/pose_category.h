// The seventeen preset pose categories, in the pose menu's order: the vocabulary that the menu's language
// table (button_language.h) and the pose library share. Tables about the categories are std::arrays indexed
// with Index(category).
#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/enum_values.h"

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
inline constexpr auto kPoseCategories = AllValues<PoseCategory, kPoseCategoryCount>();
static_assert(static_cast<size_t>(PoseCategory::Fly) + 1 == kPoseCategoryCount,
              "the count follows the last value");

}  // namespace kelvaro
