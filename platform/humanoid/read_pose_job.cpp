/*
 * Reads one avatar's local bone rotations and hips position back into a HumanPose. The bones are
 * first placed to measure the body's position and rotation, then the same scratch rotations are
 * turned into muscle values.
 */
#include "platform/humanoid/read_pose_job.h"

#include "platform/humanoid/body_measures.h"
#include "platform/humanoid/twist_sharing.h"

namespace kelvaro {

bool ReadPoseJob::Validate() const {
    // The loops in Run index every human bone, so a shorter span would be overrun.
    return skeleton != nullptr && hipsLocalPosition != nullptr && scratch != nullptr && pose != nullptr &&
           localRotations.size() == kHumanBoneCount;
}

bool ReadPoseJob::Run() const {
    if (!Validate()) return false;
    const HumanSkeleton& bones = *skeleton;
    SkeletonPoseScratch& work = *scratch;
    const int hips = BoneIndex(HumanBodyBones::Hips);

    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (bones.present[b])
            work.localRotations[b] = NormalizedOrIdentity(bones.mirror.Apply(localRotations[b]));
    }
    const BonePlacement hipsLocal{bones.mirror.Apply(*hipsLocalPosition), work.localRotations[hips],
                                  bones.restLocal[hips].scale};
    PlaceBones(bones, work.localRotations, bones.parentOffset[hips] * hipsLocal, work.world, work.joints);
    // Dividing by the avatar's scale makes positions comparable between avatars of different size.
    pose->bodyPosition = CenterOfMass(bones, work.joints) / bones.humanScale;
    pose->bodyRotation =
        glm::normalize(BodyOrientation(work.joints) * glm::conjugate(bones.restBodyRotation));

    // Must come after PlaceBones, which needs the rotations as they were given.
    UnshareTwist(bones, work.localRotations);
    // Muscles of absent bones read as 0, not as leftovers from an earlier pose.
    pose->muscles.fill(0.0f);
    for (int b = 0; b < kHumanBoneCount; ++b) {
        // No muscle turns the hips.
        if (!bones.present[b] || b == hips) continue;
        const glm::vec3 angles = FrameAnglesFromLocalRotation(bones.frames[b], work.localRotations[b]);
        StoreMusclesFromFrameAngles(bones.frames[b], angles, pose->muscles);
    }
    return true;
}

}  // namespace kelvaro
