// Blending two humanoid poses in muscle space: muscles and body position in a straight line, body
// rotation along the shorter arc. Weight 0 gives `from`, 1 gives `to`; weights outside [0, 1] are held
// to it. Because blending happens on muscles, a half-way blend of two natural poses is a natural pose
// on any avatar, which blending bone rotations would not promise.
#pragma once

#include "platform/humanoid/human_pose.h"

namespace kelvaro {

HumanPose BlendHumanPoses(const HumanPose& from, const HumanPose& to, float weight);

}  // namespace kelvaro
