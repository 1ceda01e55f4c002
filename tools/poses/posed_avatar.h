// An avatar file loaded into a scene of its own, standing at the origin, so that muscle-space poses can be
// put on it and looked at: where its joints are and where its skinned surface lies, in the scene's space
// (metres, y up, the floor at y = 0, the avatar facing −Z as VRM 0.x avatars do).
//
// The surface is the meshes deformed on the CPU (skinning only, no blend shapes), so the measures see what
// the renderer draws. Rendering the scene is up to the caller (the contact sheet adds camera and light).
#pragma once

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/avatar.h"
#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/vrm/loaded_avatar.h"

namespace kelvaro::poses {

// One vertex of the posed surface and the humanoid bone that moves it most (none for rigid meshes
// whose object is no bone).
struct SurfacePoint {
    glm::vec3 position;
    std::optional<HumanBodyBones> bone;
};

class PosedAvatar {
public:
    struct LoadResult;
    // Loads a VRM 0.x file whose humanoid bones make a usable avatar.
    static LoadResult Load(JobPool& jobs, const std::filesystem::path& path);

    PosedAvatar(const PosedAvatar&) = delete;
    PosedAvatar& operator=(const PosedAvatar&) = delete;

    Scene& scene() { return *scene_; }
    const HumanSkeleton& skeleton() const { return avatar_->skeleton(); }

    void Apply(const HumanPose& pose);
    // The joint of a bone the avatar has, in scene space (the origin for one it lacks).
    glm::vec3 Joint(HumanBodyBones bone) const;
    // The bone's rotation in scene space since the rest pose.
    glm::quat TurnSinceRest(HumanBodyBones bone) const;
    // The centre of mass of the current pose, in scene space.
    glm::vec3 CenterOfMass() const;
    // Every vertex of every mesh as the current pose places it.
    std::vector<SurfacePoint> Surface() const;
    // The surface and the joints as loaded, in the rest (T-)pose.
    const std::vector<SurfacePoint>& restSurface() const { return restSurface_; }
    glm::vec3 RestJoint(HumanBodyBones bone) const { return restJoints_[size_t(BoneIndex(bone))]; }

private:
    PosedAvatar(std::unique_ptr<Scene> scene, vrm::LoadedAvatar loaded, std::shared_ptr<const Avatar> avatar);

    std::unique_ptr<Scene> scene_;
    vrm::LoadedAvatar loaded_;
    std::shared_ptr<const Avatar> avatar_;
    HumanPoseHandler handler_;
    std::array<glm::quat, kHumanBoneCount> restRotations_{};
    std::array<glm::vec3, kHumanBoneCount> restJoints_{};
    std::vector<SurfacePoint> restSurface_;
};

struct PosedAvatar::LoadResult {
    std::unique_ptr<PosedAvatar> avatar;
    std::string error;  // one line when avatar is empty
};

}  // namespace kelvaro::poses
