/*
 * Moves part of each limb bone's twist to the bone below it, and back again. Both directions build
 * the same correction with ShareChange, multiply it onto the limb bone, and cancel it on the child
 * through AsSeenByChild. Sharing takes the full twist from the frame angles, whereas unsharing has
 * to recover it from the rotation that is left.
 */
#include "platform/humanoid/twist_sharing.h"

#include <array>
#include <utility>

#include "platform/humanoid/human_skeleton.h"

namespace kelvaro {
namespace {

using enum HumanBodyBones;

// (limb bone, the bone below it), in the order sharing applies them.
constexpr std::array<std::pair<HumanBodyBones, HumanBodyBones>, 8> kTwistPairs = {{
    {LeftLowerArm, LeftHand},
    {LeftUpperArm, LeftLowerArm},
    {RightLowerArm, RightHand},
    {RightUpperArm, RightLowerArm},
    {LeftLowerLeg, LeftFoot},
    {LeftUpperLeg, LeftLowerLeg},
    {RightLowerLeg, RightFoot},
    {RightUpperLeg, RightLowerLeg},
}};

// The turn that takes the limb bone from its full twist to its share, in the bone's own space.
glm::quat ShareChange(const HumanSkeleton& skeleton, int limb, float fullTwist) {
    const glm::quat& post = skeleton.frames[limb].postRotation;
    // The factor is negative, as this is what to take away: a full twist of 60° gives -30°,
    // leaving 30° on the limb bone.
    const glm::quat twist = glm::angleAxis((kTwistShare - 1.0f) * fullTwist, glm::vec3(1.0f, 0.0f, 0.0f));
    return post * twist * glm::conjugate(post);
}

// The same turn seen from the child's transform parent.
glm::quat AsSeenByChild(const HumanSkeleton& skeleton, int child, const glm::quat& change) {
    // PlaceBones puts this offset between the limb bone and the child's local rotation, so the
    // change must be carried across it before it can cancel there.
    const glm::quat& offset = skeleton.parentOffset[child].rotation;
    return glm::conjugate(offset) * change * offset;
}

}  // namespace

void ShareTwist(const HumanSkeleton& skeleton, std::span<const glm::vec3, kHumanBoneCount> frameAngles,
                std::span<glm::quat, kHumanBoneCount> localRotations) {
    for (const auto& [limbBone, childBone] : kTwistPairs) {
        const int limb = BoneIndex(limbBone);
        const int child = BoneIndex(childBone);
        const glm::quat change = ShareChange(skeleton, limb, frameAngles[limb].x);
        localRotations[limb] = localRotations[limb] * change;
        localRotations[child] =
            glm::conjugate(AsSeenByChild(skeleton, child, change)) * localRotations[child];
    }
}

void UnshareTwist(const HumanSkeleton& skeleton, std::span<glm::quat, kHumanBoneCount> localRotations) {
    // The upper bone goes first because sharing put part of its twist into the lower one, whose
    // own twist reads correctly once that part is out.
    for (auto pair = kTwistPairs.rbegin(); pair != kTwistPairs.rend(); ++pair) {
        const int limb = BoneIndex(pair->first);
        const int child = BoneIndex(pair->second);
        const float sharedTwist = FrameAnglesFromLocalRotation(skeleton.frames[limb], localRotations[limb]).x;
        // Dividing by the share restores the full angle: 30° left on the bone means 60° in all,
        // which yields the same change that sharing applied.
        const glm::quat change = ShareChange(skeleton, limb, sharedTwist / kTwistShare);
        localRotations[limb] = localRotations[limb] * glm::conjugate(change);
        localRotations[child] = AsSeenByChild(skeleton, child, change) * localRotations[child];
    }
}

}  // namespace kelvaro
