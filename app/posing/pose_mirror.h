// The mirror image of a humanoid pose across the avatar's middle plane: left and right leg, arm, finger
// and eye muscles trade places with their values kept (equal values on both sides are already mirror
// images, and an eye turned inwards stays turned inwards on the other side); the sideways bends and
// twists of spine, chest, upper chest, neck and head and the jaw's sideways move change sign; the
// body moves to −x and its rotation (x, y, z, w) becomes (x, −y, −z, w). Mirroring twice gives the pose.
#pragma once

#include "platform/humanoid/human_pose.h"

namespace kelvaro {

HumanPose MirrorPose(const HumanPose& pose);

}  // namespace kelvaro
