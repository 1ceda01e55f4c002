// How the muscle frame of each bone is laid out from an avatar's T-pose: the rules of the well-known
// humanoid muscle model, so that a stored pose looks the same on every avatar.
//
// All directions are in the avatar frame (x right, y up, z forward; see avatar_frame.h):
//   - the frame's X axis (the twist axis) points from the bone's joint to the first present aim bone,
//     along a fixed direction, or along the line from the parent bone's joint to this joint;
//   - Y = normalize(reference × X), Z = X × Y;
//   - the zero-pose offset turns that frame, in the avatar frame, to where muscle value 0 puts the bone
//     (thighs 30° forward, knees and elbows bent 80°, arms 40° down and 30° forward, fingers half curled);
//   - the signs make equal values on both sides mirror images of each other.
// This file holds the rules only; the skeleton builder applies them.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/humanoid/human_bones.h"

namespace kelvaro {

enum class FrameAim {
    TowardsBone,      // towards the first present bone of aimBones
    FixedDirection,   // along fixedDirection
    FromParentJoint,  // along the line from the parent bone's joint through this joint
};

struct MuscleFrameRule {
    FrameAim aim = FrameAim::TowardsBone;
    // Candidates in order of preference; when none is present (a finger without its next segment) the
    // aim falls back to FromParentJoint.
    std::vector<HumanBodyBones> aimBones;
    glm::vec3 fixedDirection{0.0f};
    glm::vec3 reference{0.0f};
    // (w_x, w_y, w_z) of the zero-pose offset quaternion normalize(w_x, w_y, w_z, 1), for this bone's side.
    glm::vec3 zeroOffset{0.0f};
    // ±1 per frame axis X, Y, Z: the direction in which a positive muscle value turns the bone.
    glm::vec3 sign{1.0f};
};

MuscleFrameRule GetMuscleFrameRule(HumanBodyBones bone);

}  // namespace kelvaro
