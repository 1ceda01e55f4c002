// Root motion: the body's travel over the floor, moved onto the avatar root.
//
// A body's ground placement is its body position projected on the floor (x, z in the avatar frame) and
// its heading (turn about up). As a clip plays, the change of its ground placement between the previous
// and the current clip time (counting whole loops of looping clips) is the motion of that frame; layers
// blend their motions by weight as they blend poses. Jumps in time (playing a state from a chosen time)
// and clip changes carry no motion. The animator moves its root by each frame's motion, and writes each
// pose with the clip's travel since the start of its current loop taken out, so the body keeps the
// place relative to the root that the clip starts from while the root carries it along.
#pragma once

#include <glm/glm.hpp>
#include <span>

#include "platform/humanoid/animator_controller.h"
#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/layer_playback.h"

namespace kelvaro {

// A placement on the floor: x and z in the avatar frame (human-scale units) and a heading in radians
// (positive turns from facing forward towards the right, as body rotations about up do).
struct GroundMotion {
    glm::vec2 position{0.0f};
    float heading = 0.0f;
};

GroundMotion GroundPlacementOf(const HumanPose& pose);
// First a, then b measured from where a ends.
GroundMotion Compose(const GroundMotion& a, const GroundMotion& b);
GroundMotion Inverse(const GroundMotion& motion);
// The pose as seen from a root that has moved by `travelled`.
HumanPose WithoutTravel(const HumanPose& pose, const GroundMotion& travelled);

// The blended motion of the layers as their times go from `before` to `after` (same states and clips).
GroundMotion LayerMotion(const RuntimeAnimatorController& controller, std::span<const LayerPlayback> before,
                         std::span<const LayerPlayback> after);
// The blended travel of the layers from the start of their clips' current loops to their current times.
GroundMotion LayerTravel(const RuntimeAnimatorController& controller, std::span<const LayerPlayback> layers);

}  // namespace kelvaro
