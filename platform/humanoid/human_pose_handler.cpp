/*
 * Moves poses between an avatar's bone objects and muscle space. Both directions first check that
 * the avatar is usable, then hand the skeleton and local rotations to a pose job that does the
 * conversion. They share the scratch and rotation buffers, so one handler must not run two calls
 * at once.
 */
#include "platform/humanoid/human_pose_handler.h"

#include "platform/engine/log.h"
#include "platform/humanoid/read_pose_job.h"
#include "platform/humanoid/write_pose_job.h"

namespace kelvaro {

HumanPoseHandler::HumanPoseHandler(std::shared_ptr<const Avatar> avatar, GameObject& root)
    : avatar_(std::move(avatar)), root_(root) {}

bool HumanPoseHandler::isValid() const {
    return avatar_ != nullptr && root_ && avatar_->root() == root_.Get() &&
           avatar_->GetBone(HumanBodyBones::Hips);
}

bool HumanPoseHandler::CheckUsable() {
    if (isValid()) return true;
    if (!warned_) {
        LogWarning(
            "HumanPoseHandler: no avatar, its root or hips are gone, or the root is not the avatar's root");
        warned_ = true;
    }
    return false;
}

void HumanPoseHandler::GetHumanPose(HumanPose& pose) {
    // The caller's pose is left as it was.
    if (!CheckUsable()) return;
    const HumanSkeleton& skeleton = avatar_->skeleton();
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (!skeleton.present[b]) continue;
        const Transform* bone = avatar_->GetBoneTransform(BoneAt(b));
        // Rest rotations are stored in the avatar frame, so they are mirrored back to match the
        // live local rotations.
        rotations_[b] =
            bone != nullptr ? bone->localRotation() : skeleton.mirror.Apply(skeleton.restLocal[b].rotation);
    }
    const glm::vec3 hipsPosition = avatar_->GetBoneTransform(HumanBodyBones::Hips)->localPosition();
    ReadPoseJob job{&skeleton, rotations_, &hipsPosition, &scratch_, &pose};
    job.Run();
}

void HumanPoseHandler::SetHumanPose(const HumanPose& pose) {
    if (!CheckUsable()) return;
    const HumanSkeleton& skeleton = avatar_->skeleton();
    glm::vec3 hipsPosition{0.0f};
    WritePoseJob job{&skeleton, &pose, &scratch_, rotations_, &hipsPosition};
    // Objects are written only after the job succeeds, so a failed one leaves the avatar's pose
    // unchanged.
    if (!job.Run()) return;
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (!skeleton.present[b]) continue;
        if (Transform* bone = avatar_->GetBoneTransform(BoneAt(b))) bone->SetLocalRotation(rotations_[b]);
    }
    avatar_->GetBoneTransform(HumanBodyBones::Hips)->SetLocalPosition(hipsPosition);
}

}  // namespace kelvaro
