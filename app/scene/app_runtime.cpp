#include "app/scene/app_runtime.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/input/camera_geometry.h"
#include "platform/text/font_library.h"

namespace kelvaro {

AppRuntime::AppRuntime(FilePicker& picker) : picker_(picker) {
    // The picker answers in the input stage, after the interface has seen this frame's touches.
    pollPicker_ = scene_.AddStageCallback(FrameStage::Input, [this] { picker_.Poll(); });
}

AppRuntime::~AppRuntime() = default;

SceneResult<std::unique_ptr<AppRuntime>> AppRuntime::Create(FilePicker& picker,
                                                            const AppRuntimeOptions& options) {
    std::unique_ptr<AppRuntime> runtime(new AppRuntime(picker));
    if (options.seed) runtime->scene_.random().SetSeed(*options.seed);
    MainSceneOptions sceneOptions = options.scene;
    if (!options.settingsFile.empty()) {
        if (auto opened = runtime->settings_.Open(options.settingsFile); !opened) {
            LogWarning("The settings cannot be opened, nothing made now is kept: " + opened.error().message);
        }
        sceneOptions.settings = &runtime->settings_;
    }
    KELVARO_TRY(runtime->mainScene_, BuildMainScene(runtime->scene_, picker, runtime->jobs_,
                                                    {runtime->input_, runtime->events_}, sceneOptions));
    runtime->posePictures_ = options.posePictures;
    runtime->posePictureAvatar_ = options.scene.assets.builtInAvatar;
    runtime->events_.SetWorldCamera([raw = runtime.get()] { return raw->StageCameraGeometry(); });
    runtime->SetScreenSize(options.screenSize);

    auto stage = render::SceneRenderer::Create();
    if (!stage) return SceneError{"cannot draw the stage: " + stage.error().message};
    runtime->stageRenderer_ = std::move(stage.value());
    auto controls = ui::UiRenderer::Create(text::FontLibrary::FromSystem());
    if (!controls) return SceneError{"cannot draw the interface: " + controls.error().message};
    runtime->interfaceRenderer_ = std::move(controls.value());
    return runtime;
}

// Taps reach the stage's 3D objects through the camera the stage is drawn with.
std::optional<CameraGeometry> AppRuntime::StageCameraGeometry() const {
    const render::Camera* camera = mainScene_.camera.Get();
    if (camera == nullptr || screenSize_.x <= 0 || screenSize_.y <= 0) return std::nullopt;
    const glm::vec2 size(screenSize_);
    return CameraGeometry{
        camera->ViewMatrix(), camera->ProjectionMatrix(size.x / size.y), {0.0f, 0.0f, size.x, size.y}};
}

void AppRuntime::SetScreenSize(glm::ivec2 pixels) {
    screenSize_ = pixels;
    mainScene_.FitToScreen(pixels);
}

void AppRuntime::Step(float deltaTime) {
    scene_.RunFrame(deltaTime);
    PhotographNextPosePicture();
}

void AppRuntime::PhotographNextPosePicture() {
    PosePictures* pictures = mainScene_.posePictures.Get();
    if (!posePictures_ || pictures == nullptr) return;
    pictures->PhotographNext([this](const HumanPose& pose) -> Result<render::Texture, std::string> {
        if (!posePictureStudio_) {
            auto made = PosePictureStudio::Create(jobs_, posePictureAvatar_);
            if (!made) {
                posePictures_ = false;  // tried once
                return Unexpected(made.error().message);
            }
            posePictureStudio_ = std::move(made.value());
        }
        auto picture = posePictureStudio_->Photograph(pose);
        if (!picture) return Unexpected(picture.error().message);
        return std::move(picture.value());
    });
}

render::RenderStatus AppRuntime::Render() {
    if (auto status = stageRenderer_->Render(scene_, *mainScene_.camera, screenSize_.x, screenSize_.y);
        !status) {
        return status;
    }
    stageRenderer_->DrawOver([this] { interfaceRenderer_->Draw(scene_, screenSize_, &events_); });
    return {};
}

render::RenderResult<render::Texture> AppRuntime::ReadBack() const {
    return stageRenderer_->ReadFrame();
}

void AppRuntime::PresentTo(unsigned framebuffer, glm::ivec2 size) const {
    stageRenderer_->PresentTo(framebuffer, size.x, size.y);
}

}  // namespace kelvaro
