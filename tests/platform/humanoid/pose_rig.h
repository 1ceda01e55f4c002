// Test helper: a description, its built skeleton and the pose jobs run over them, with the resulting
// node placements worked out independently of the library (vroid_like_avatar.h).
#pragma once

#include <array>
#include <vector>

#include "platform/humanoid/avatar_description.h"
#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/human_skeleton.h"
#include "platform/humanoid/skeleton_pose.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"

namespace kelvaro::testing {

struct BoneLocals {
    std::array<glm::quat, kHumanBoneCount> rotations{};
    glm::vec3 hipsPosition{0.0f};
};

class PoseRig {
public:
    explicit PoseRig(AvatarDescription description);

    const AvatarDescription& description() const { return description_; }
    const HumanSkeleton& skeleton() const { return skeleton_; }

    BoneLocals Write(const HumanPose& pose);
    HumanPose Read(const BoneLocals& locals);
    // The bones' rest locals, as the description gives them.
    BoneLocals RestLocals() const;

    std::vector<NodeWorld> Place(const BoneLocals& locals) const;
    std::vector<NodeWorld> PlacePose(const HumanPose& pose) { return Place(Write(pose)); }
    glm::vec3 Joint(const std::vector<NodeWorld>& nodes, HumanBodyBones bone) const {
        return BoneWorld(description_, nodes, bone).position;
    }

private:
    AvatarDescription description_;
    HumanSkeleton skeleton_;
    SkeletonPoseScratch scratch_;
};

// The pose that the muscle model gives a T-pose, read from the avatar's rest placement.
HumanPose RestPose(PoseRig& rig);

}  // namespace kelvaro::testing
