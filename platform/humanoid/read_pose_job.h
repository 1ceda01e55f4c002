// Bones → muscle space: reads a HumanPose from the local rotations of the avatar's bones and the local
// position of its hips (the inverse of WritePoseJob).
//
// Body position and rotation come from the posed joints (centre of mass ÷ human scale; body orientation
// relative to the rest one), the limb twists are gathered back onto their bones, and each bone's rotation
// is read through its muscle frame. Turns about an axis that has no muscle are dropped; muscles of bones
// the avatar lacks read 0. Inputs are in the root's own space, as WritePoseJob writes them.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/human_skeleton.h"
#include "platform/humanoid/skeleton_pose.h"

namespace kelvaro {

struct ReadPoseJob {
    const HumanSkeleton* skeleton = nullptr;
    std::span<const glm::quat> localRotations;  // kHumanBoneCount entries; those of absent bones unused
    const glm::vec3* hipsLocalPosition = nullptr;
    SkeletonPoseScratch* scratch = nullptr;
    HumanPose* pose = nullptr;  // written

    bool Validate() const;
    // False (and nothing written) when Validate() fails.
    bool Run() const;
};

}  // namespace kelvaro
