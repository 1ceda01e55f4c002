// Photographs poses on the built-in avatar off screen, for the pictures on the pose menu's buttons: a
// scene of its own holding a copy of the avatar, a light from the front left and a camera that frames a
// body standing, crouching or lying around the origin, cleared to transparent.
//
// Made once its first picture is asked for; it needs the current GL context for its whole life.
#pragma once

#include <filesystem>
#include <memory>

#include "app/scene/scene_result.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/render/camera.h"
#include "platform/render/render_result.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"

namespace kelvaro {

inline constexpr int kPosePictureWidth = 144;
inline constexpr int kPosePictureHeight = 160;

class PosePictureStudio {
public:
    static SceneResult<std::unique_ptr<PosePictureStudio>> Create(JobPool& jobs,
                                                                  const std::filesystem::path& avatarFile);

    render::RenderResult<render::Texture> Photograph(const HumanPose& pose);

private:
    PosePictureStudio() = default;

    Scene scene_;
    Ref<render::Camera> camera_;
    std::unique_ptr<HumanPoseHandler> handler_;
    std::unique_ptr<render::SceneRenderer> renderer_;
};

}  // namespace kelvaro
