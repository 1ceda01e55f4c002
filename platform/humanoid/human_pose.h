// A humanoid pose in muscle space: where the body is, how it is turned, and the 95 muscle values.
//
// Body position is the centre of mass relative to the avatar root, divided by the avatar's human scale,
// so (0, 1, 0) stands the avatar on the floor at the root. Body position and rotation are given in the
// avatar's own frame: x towards its right, y up, z towards where it faces (the left-handed convention
// that stored humanoid poses use), whichever way the avatar faces in its root's space. The identity
// rotation is the avatar upright, as in its T-pose.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/humanoid/muscles.h"

namespace kelvaro {

struct HumanPose {
    glm::vec3 bodyPosition{0.0f};
    glm::quat bodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::array<float, kMuscleCount> muscles{};  // in Muscle_TYPE order
};

}  // namespace kelvaro
