// The humanoid pose accessor: reads an avatar's current pose from its bone objects (GetHumanPose) and
// writes a pose onto them (SetHumanPose): local rotations of every humanoid bone and the hips' local
// position. Other objects, including nodes between bones, are not touched.
//
// Made over an Avatar and the avatar's root object; body position and rotation are relative to that
// root, so moving, turning or scaling the root moves the posed avatar with it. A handler whose root is
// not the avatar's root, or whose root is gone, does nothing (and says so once in the log). Bones whose
// objects are gone read as their rest rotation and are not written.
#pragma once

#include <array>
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/humanoid/avatar.h"
#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/skeleton_pose.h"

namespace kelvaro {

class HumanPoseHandler {
public:
    HumanPoseHandler(std::shared_ptr<const Avatar> avatar, GameObject& root);

    bool isValid() const;
    void GetHumanPose(HumanPose& pose);
    void SetHumanPose(const HumanPose& pose);

private:
    bool CheckUsable();

    std::shared_ptr<const Avatar> avatar_;
    Ref<GameObject> root_;
    bool warned_ = false;
    SkeletonPoseScratch scratch_;
    std::array<glm::quat, kHumanBoneCount> rotations_{};
};

}  // namespace kelvaro
