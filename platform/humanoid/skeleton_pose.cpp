/*
 * Walks the skeleton from the hips outwards, turning local rotations into root-space placements,
 * and offers a guarded normalisation for quaternions that may be close to zero.
 */
#include "platform/humanoid/skeleton_pose.h"

#include "platform/humanoid/human_skeleton.h"

namespace kelvaro {

void PlaceBones(const HumanSkeleton& skeleton, std::span<const glm::quat, kHumanBoneCount> localRotations,
                const BonePlacement& hipsWorld, std::span<BonePlacement, kHumanBoneCount> world,
                std::span<glm::vec3, kHumanBoneCount> joints) {
    // A child reads its parent's entry in `world`, so the parent has to be placed earlier in this
    // same pass.
    for (HumanBodyBones bone : ParentFirstBoneOrder()) {
        const int b = BoneIndex(bone);
        if (!skeleton.present[b]) continue;
        if (bone == HumanBodyBones::Hips) {
            // The hips take the given placement whole; their entry in localRotations is not read.
            world[b] = hipsWorld;
        } else {
            const BonePlacement local{skeleton.restLocal[b].position, localRotations[b],
                                      skeleton.restLocal[b].scale};
            world[b] = world[skeleton.parent[b]] * skeleton.parentOffset[b] * local;
        }
        joints[b] = world[b].position;
    }
}

glm::quat NormalizedOrIdentity(const glm::quat& q) {
    const float length = glm::length(q);
    return length < 1e-6f ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : q / length;
}

}  // namespace kelvaro
