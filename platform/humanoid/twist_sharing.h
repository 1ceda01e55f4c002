// Twist sharing along the arms and legs. A twist muscle of an upper or lower arm or leg turns the whole
// limb below it, but only half of the turn stays on that bone; the joint below takes the rest, so that
// the child's world orientation is what the full twist gives. This spreads the twist over two bones the
// way a forearm's skin twists between elbow and wrist.
//
// The pairs are handled wrist and ankle first (lower arm → hand, then upper arm → lower arm; likewise
// for the legs); Unshare undoes Share exactly, in the opposite order. Rotations are local, avatar frame.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/humanoid/human_bones.h"

namespace kelvaro {

struct HumanSkeleton;

// The share of a limb bone's twist that stays on it.
inline constexpr float kTwistShare = 0.5f;

// frameAngles are the signed frame angles each bone's rotation was made from (their x is the twist).
void ShareTwist(const HumanSkeleton& skeleton, std::span<const glm::vec3, kHumanBoneCount> frameAngles,
                std::span<glm::quat, kHumanBoneCount> localRotations);
void UnshareTwist(const HumanSkeleton& skeleton, std::span<glm::quat, kHumanBoneCount> localRotations);

}  // namespace kelvaro
