// How far apart two poses are, so that no two preset poses, of one category or of two, are
// near-duplicates: two poses differ when some muscle differs by at least kLeastMuscleDifference, or when
// the body is turned differently by at least kLeastBodyTurnDegrees (the same limbs lying on the back
// and on the front).
// Where the body stands is not compared: placement decides it.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/humanoid/human_pose.h"

namespace kelvaro::poses {

// A tenth of a muscle's range: about 8° of an arm's raise, 4° of a head's nod.
inline constexpr float kLeastMuscleDifference = 0.1f;
inline constexpr float kLeastBodyTurnDegrees = 15.0f;

float LargestMuscleDifference(const HumanPose& a, const HumanPose& b);
float BodyTurnDegrees(const HumanPose& a, const HumanPose& b);
bool AreNearDuplicates(const HumanPose& a, const HumanPose& b);

// The index pairs (first < second) of the poses that are near-duplicates of each other.
std::vector<std::pair<size_t, size_t>> NearDuplicatePairs(std::span<const HumanPose> poses);

}  // namespace kelvaro::poses
