// Muscle space → bones: turns a HumanPose into the local rotations of the avatar's bones and the local
// position of its hips, ready to be copied onto the bones' transforms.
//
// Each bone's rotation comes from its muscles through its muscle frame, the limb twists are shared
// (twist_sharing.h), and then the hips are placed so that the posed body's centre of mass lands at body
// position × human scale and its orientation is body rotation × the rest body orientation. Outputs are in
// the root's own space, each rotation relative to the bone's transform parent; entries of bones the
// avatar lacks are left alone. A body rotation of zero length counts as the identity.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/human_skeleton.h"
#include "platform/humanoid/skeleton_pose.h"

namespace kelvaro {

struct WritePoseJob {
    const HumanSkeleton* skeleton = nullptr;
    const HumanPose* pose = nullptr;
    SkeletonPoseScratch* scratch = nullptr;
    std::span<glm::quat> localRotations;     // kHumanBoneCount entries, written
    glm::vec3* hipsLocalPosition = nullptr;  // written

    bool Validate() const;
    // False (and nothing written) when Validate() fails.
    bool Run() const;
};

}  // namespace kelvaro
