#include "tools/poses/pose_distance.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::poses {

float LargestMuscleDifference(const HumanPose& a, const HumanPose& b) {
    float largest = 0.0f;
    for (size_t m = 0; m < a.muscles.size(); ++m)
        largest = std::max(largest, std::abs(a.muscles[m] - b.muscles[m]));
    return largest;
}

float BodyTurnDegrees(const HumanPose& a, const HumanPose& b) {
    // q and −q are the same turn.
    const float cosHalf =
        std::min(1.0f, std::abs(glm::dot(glm::normalize(a.bodyRotation), glm::normalize(b.bodyRotation))));
    return glm::degrees(2.0f * std::acos(cosHalf));
}

bool AreNearDuplicates(const HumanPose& a, const HumanPose& b) {
    return LargestMuscleDifference(a, b) < kLeastMuscleDifference &&
           BodyTurnDegrees(a, b) < kLeastBodyTurnDegrees;
}

std::vector<std::pair<size_t, size_t>> NearDuplicatePairs(std::span<const HumanPose> poses) {
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < poses.size(); ++i) {
        for (size_t j = i + 1; j < poses.size(); ++j) {
            if (AreNearDuplicates(poses[i], poses[j])) pairs.emplace_back(i, j);
        }
    }
    return pairs;
}

}  // namespace kelvaro::poses
