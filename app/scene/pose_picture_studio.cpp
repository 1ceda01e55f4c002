#include "app/scene/pose_picture_studio.h"

#include "app/scene/built_in_avatar.h"
#include "app/shell/humanoid_animator.h"
#include "platform/render/light.h"

namespace kelvaro {
namespace {

// Looking a little down at a box 1.75 m tall and 1.6 m wide around a body standing at the origin.
constexpr glm::vec3 kEye{0.0f, 1.25f, 5.6f};
constexpr glm::vec3 kLookAt{0.0f, 0.85f, 0.0f};
constexpr float kFieldOfView = 18.0f;
constexpr int kShadowMapSize = 512;

}  // namespace

SceneResult<std::unique_ptr<PosePictureStudio>> PosePictureStudio::Create(
    JobPool& jobs, const std::filesystem::path& avatarFile) {
    std::unique_ptr<PosePictureStudio> studio(new PosePictureStudio());
    Scene& scene = studio->scene_;
    KELVARO_TRY(vrm::LoadedAvatar avatar, LoadBuiltInAvatar(scene, jobs, avatarFile));
    avatar.EnableUpdateWhenOffscreen();
    avatar.ShowMeshes();
    Animator* animator = FindHumanoidAnimator(*avatar.root());
    // The studio writes its poses itself.
    animator->SetEnabled(false);
    studio->handler_ = std::make_unique<HumanPoseHandler>(animator->avatar(), *avatar.root());

    GameObject& light = scene.CreateObject("StudioLight");
    light.transform().SetEulerAngles({40.0f, 150.0f, 0.0f});
    light.AddComponent<render::Light>().shadowSoftness = 0.05f;
    GameObject& cameraObject = scene.CreateObject("StudioCamera");
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.clearColor = {1.0f, 1.0f, 1.0f, 0.0f};
    camera.fieldOfView = kFieldOfView;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 20.0f;
    cameraObject.transform().SetPosition(kEye);
    cameraObject.transform().LookAt(kLookAt);
    studio->camera_ = camera;

    // A shadow map a quarter the side of the screen's: at this picture's size its texels are still finer
    // than the picture's pixels (the same pictures but for a few edge pixels), at three quarters the cost.
    render::RendererSettings settings = render::RendererSettings::ForQuality(render::RenderQuality::High);
    settings.shadowMapSize = kShadowMapSize;
    auto renderer = render::SceneRenderer::Create(settings);
    if (!renderer) return SceneError{"cannot photograph poses: " + renderer.error().message};
    studio->renderer_ = std::move(renderer.value());
    return studio;
}

render::RenderResult<render::Texture> PosePictureStudio::Photograph(const HumanPose& pose) {
    handler_->SetHumanPose(pose);
    if (auto status = renderer_->Render(scene_, *camera_, kPosePictureWidth, kPosePictureHeight); !status) {
        return render::RenderResult<render::Texture>(status.error());
    }
    return renderer_->ReadFrame();
}

}  // namespace kelvaro
