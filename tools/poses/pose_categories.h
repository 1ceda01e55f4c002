// The 17 preset-pose categories in menu order, the fewest clips each must offer, and how the poses of
// each meet the floor.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kelvaro::poses {

// How a pose of the category meets the floor.
enum class Grounding {
    Standing,  // on the feet: the feet touch the floor and carry the centre of mass
    Resting,   // on the floor with some other part (sitting, kneeling, lying): lowest point on the floor
    Chair,     // sitting on a seat that is not drawn: the feet touch the floor
    Airborne,  // above the floor (jumping, flying): nothing below it
};

struct PoseCategory {
    std::string_view name;  // "standing1", also the folder name
    int minimumClips;
    Grounding grounding;
};

inline constexpr std::array<PoseCategory, 17> kPoseCategories = {{
    {"standing1", 60, Grounding::Standing},
    {"standing2", 24, Grounding::Standing},
    {"standing3", 24, Grounding::Standing},
    {"crouching", 24, Grounding::Standing},
    {"standingknee", 24, Grounding::Resting},
    {"sit", 24, Grounding::Resting},
    {"chair", 24, Grounding::Chair},
    {"falldown", 24, Grounding::Resting},
    {"sleepy", 24, Grounding::Resting},
    {"gymnastic", 24, Grounding::Resting},
    {"rest", 24, Grounding::Resting},
    {"ground", 24, Grounding::Resting},
    {"tread_on", 24, Grounding::Standing},
    {"apologize", 24, Grounding::Resting},
    {"grab", 24, Grounding::Standing},
    {"jump", 24, Grounding::Airborne},
    {"fly", 24, Grounding::Airborne},
}};

std::optional<PoseCategory> FindPoseCategory(std::string_view name);

}  // namespace kelvaro::poses
