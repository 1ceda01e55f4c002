/*
 * Mixes two poses part by part, with one clamped weight for all of them.
 */
#include "platform/humanoid/human_pose_blend.h"

#include <algorithm>

namespace kelvaro {

HumanPose BlendHumanPoses(const HumanPose& from, const HumanPose& to, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    HumanPose out;
    for (int m = 0; m < kMuscleCount; ++m)
        out.muscles[m] = from.muscles[m] + (to.muscles[m] - from.muscles[m]) * w;
    out.bodyPosition = glm::mix(from.bodyPosition, to.bodyPosition, w);
    // slerp flips one end's sign when needed, since q and -q are the same rotation.
    out.bodyRotation = glm::slerp(from.bodyRotation, to.bodyRotation, w);
    return out;
}

}  // namespace kelvaro
