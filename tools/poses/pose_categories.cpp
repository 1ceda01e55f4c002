/*
 * Finds a preset-pose category by its exact, case-sensitive name, giving nullopt when none
 * matches.
 */
#include "tools/poses/pose_categories.h"

namespace kelvaro::poses {

std::optional<PoseCategory> FindPoseCategory(std::string_view name) {
    for (const PoseCategory& category : kPoseCategories) {
        if (category.name == name) return category;
    }
    return std::nullopt;
}

}  // namespace kelvaro::poses
