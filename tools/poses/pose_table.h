// The preset poses, category by category, in menu order: a name and how to build each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/poses/pose_builder.h"

namespace kelvaro::poses {

struct NamedPose {
    std::string name;
    PoseBuilder pose;
};

// The poses of a category (pose_categories.h); empty for an unknown name.
std::vector<NamedPose> CategoryPoses(std::string_view category);

}  // namespace kelvaro::poses
