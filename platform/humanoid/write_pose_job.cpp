/*
 * Builds the bones' rotations from muscles in scratch memory, poses a trial body around hips at
 * the origin, and solves for the hips placement that meets the requested body position and
 * rotation. The trial has to come after the twists are shared and before the hips are solved,
 * because the solution rests on its measured joints. Mirroring happens last, on output.
 */
#include "platform/humanoid/write_pose_job.h"

#include "platform/humanoid/body_measures.h"
#include "platform/humanoid/twist_sharing.h"

namespace kelvaro {

bool WritePoseJob::Validate() const {
    return skeleton != nullptr && pose != nullptr && scratch != nullptr && hipsLocalPosition != nullptr &&
           localRotations.size() == kHumanBoneCount;
}

bool WritePoseJob::Run() const {
    if (!Validate()) return false;
    const HumanSkeleton& bones = *skeleton;
    SkeletonPoseScratch& work = *scratch;
    const int hips = BoneIndex(HumanBodyBones::Hips);

    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (!bones.present[b] || b == hips) continue;
        // The angles are kept as well as the rotations because ShareTwist needs each limb's full
        // twist.
        work.frameAngles[b] = FrameAnglesFromMuscles(bones.frames[b], pose->muscles);
        work.localRotations[b] = LocalRotationFromFrameAngles(bones.frames[b], work.frameAngles[b]);
    }
    ShareTwist(bones, work.frameAngles, work.localRotations);

    // Pose the body around unturned hips at the root, measure it, then move and turn the hips so that
    // the measures come out as the pose asks.
    const float hipsScale = bones.parentOffset[hips].scale * bones.restLocal[hips].scale;
    PlaceBones(bones, work.localRotations,
               BonePlacement{glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), hipsScale}, work.world,
               work.joints);
    const glm::vec3 center = CenterOfMass(bones, work.joints);
    const glm::quat orientation = BodyOrientation(work.joints);
    // With unturned hips the body measures `orientation`, so hips turned by R give R *
    // orientation. Setting that equal to the requested rotation times the rest one and solving for
    // R gives this product.
    const glm::quat hipsRotation = glm::normalize(NormalizedOrIdentity(pose->bodyRotation) *
                                                  bones.restBodyRotation * glm::conjugate(orientation));
    // Turning the hips swings the centre of mass around them, hence the rotated offset. For an
    // upright body asking for height 1 at human scale 0.9, with the centre 0.1 above the hips, the
    // hips go to 0.8.
    const glm::vec3 hipsPosition = pose->bodyPosition * bones.humanScale - hipsRotation * center;
    const BonePlacement hipsLocal =
        bones.parentOffset[hips].Inverse() * BonePlacement{hipsPosition, hipsRotation, hipsScale};
    work.localRotations[hips] = hipsLocal.rotation;

    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (bones.present[b]) localRotations[b] = bones.mirror.Apply(work.localRotations[b]);
    }
    *hipsLocalPosition = bones.mirror.Apply(hipsLocal.position);
    return true;
}

}  // namespace kelvaro
