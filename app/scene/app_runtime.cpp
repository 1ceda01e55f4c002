#include "app/scene/app_runtime.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/looks/rendered_frames.h"
#include "platform/engine/log.h"
#include "platform/input/camera_geometry.h"
#include "platform/render/stage_fingerprint.h"
#include "platform/text/font_library.h"

namespace kelvaro {

AppRuntime::AppRuntime(FilePicker& picker, const AppRuntimeOptions& options)
    : services_(options.shareSheet, options.settingsFile, SystemEnvironment(), options.album),
      picker_(picker) {
    // The picker answers in the input stage, after the interface has seen this frame's touches.
    pollPicker_ = scene_.AddStageCallback(FrameStage::Input, [this] { picker_.Poll(); });
    pollShareSheet_ =
        scene_.AddStageCallback(FrameStage::Input, [this] { services_.capture().shareSheet.Poll(); });
}

AppRuntime::~AppRuntime() = default;

SceneResult<std::unique_ptr<AppRuntime>> AppRuntime::Create(FilePicker& picker,
                                                            const AppRuntimeOptions& options) {
    std::unique_ptr<AppRuntime> runtime(new AppRuntime(picker, options));
    if (options.seed) runtime->scene_.random().SetSeed(*options.seed);
    if (options.language) runtime->scene_.SetLanguage(*options.language);
    MainSceneOptions sceneOptions = options.scene;
    if (sceneOptions.services == nullptr) sceneOptions.services = &runtime->services_.capture();
    if (sceneOptions.settings == nullptr) sceneOptions.settings = &runtime->services_.settings();
    StageOptions stageOptions = options.stage;
    if (!stageOptions.reportUsage) {
        const AnalyticsSink& analytics = runtime->services_.capture().analytics;
        stageOptions.reportUsage = [&analytics](std::string_view event,
                                                const std::vector<AnalyticsParameter>& parameters) {
            analytics.Report(event, parameters);
        };
    }
    KELVARO_TRY(runtime->mainScene_,
                BuildMainScene(runtime->scene_, picker, runtime->jobs_, {runtime->input_, runtime->events_},
                               sceneOptions, stageOptions));
    runtime->posePictures_ = options.posePictures;
    runtime->posePictureAvatar_ = options.scene.assets.builtInAvatar;
    runtime->events_.SetWorldCamera([raw = runtime.get()] { return raw->StageCameraGeometry(); });
    // The breathing moves in steps of a pixel of this screen, seen through the camera it is drawn with.
    if (runtime->mainScene_.breathing) {
        runtime->mainScene_.breathing->SetScreenMeasure(
            [raw = runtime.get()](const glm::vec3& from, const glm::vec3& to) {
                const std::optional<CameraGeometry> camera = raw->StageCameraGeometry();
                if (!camera) return 0.0f;
                return glm::distance(glm::vec2(camera->WorldToScreenPoint(from)),
                                     glm::vec2(camera->WorldToScreenPoint(to)));
            });
    }
    runtime->SetScreenSize(options.screenSize);

    runtime->screenSettings_ = render::RendererSettings::ForQuality(options.screenQuality);
    auto stage = render::SceneRenderer::Create(runtime->screenSettings_);
    if (!stage) return SceneError{"cannot draw the stage: " + stage.error().message};
    runtime->stageRenderer_ = std::move(stage.value());
    auto controls = ui::UiRenderer::Create(text::FontLibrary::FromSystem());
    if (!controls) return SceneError{"cannot draw the interface: " + controls.error().message};
    runtime->interfaceRenderer_ = std::move(controls.value());
    return runtime;
}

// Taps reach the stage's 3D objects through the camera the stage is drawn with.
std::optional<CameraGeometry> AppRuntime::StageCameraGeometry() const {
    if (!mainScene_.camera || screenSize_.x <= 0 || screenSize_.y <= 0) return std::nullopt;
    const render::Camera* camera = &mainScene_.LiveCamera();
    const glm::vec2 size(screenSize_);
    return CameraGeometry{
        camera->ViewMatrix(), camera->ProjectionMatrix(size.x / size.y), {0.0f, 0.0f, size.x, size.y}};
}

void AppRuntime::SetScreenSize(glm::ivec2 pixels) {
    screenSize_ = pixels;
    mainScene_.FitToScreen(pixels);
    observed_ = false;
}

void AppRuntime::Step(float deltaTime) {
    scene_.RunFrame(deltaTime);
    PhotographNextPosePicture();
    // Laid out and fingerprinted when asked (NeedsDrawing, Render): runs that draw no picture skip it.
    observed_ = false;
}

void AppRuntime::PhotographNextPosePicture() {
    PosePictures* pictures = mainScene_.posePictures.Get();
    if (!posePictures_ || pictures == nullptr) return;
    posePictureMade_ =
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

double AppRuntime::SecondsUntilDue() const {
    if (picker_.IsPickerOpen() || (posePictures_ && posePictureMade_)) return 0.0;
    return std::max(scene_.NextDueTime() - scene_.time().time, 0.0);
}

void AppRuntime::Observe() {
    interfaceRenderer_->Prepare(scene_, &events_);
    seen_ = {
        render::StageFingerprint(scene_, mainScene_.LiveCamera(), stageRenderer_->settings(), screenSize_),
        interfaceRenderer_->fingerprint()};
    observed_ = true;
}

bool AppRuntime::NeedsDrawing() {
    if (!observed_) Observe();
    const auto* frames = scene_.FindExtension<RenderedFrames>();
    return !drawn_ || *drawn_ != seen_ || (frames != nullptr && frames->HasRequests());
}

render::RenderStatus AppRuntime::Render() {
    if (!observed_) Observe();
    const auto* frames = scene_.FindExtension<RenderedFrames>();
    if (frames == nullptr || !frames->HasRequests()) {
        KELVARO_TRY_VOID(DrawFrame(screenSize_));
        drawn_ = seen_;
        return {};
    }
    // The asked-for picture at full quality; the window shows that frame too, until the next one changes.
    stageRenderer_->settings() = render::RendererSettings::ForQuality(render::RenderQuality::High);
    render::RenderStatus status = DrawFrame(screenSize_);
    if (status) {
        drawn_ = seen_;
        status = DeliverRequestedFrame();
    }
    stageRenderer_->settings() = screenSettings_;
    observed_ = false;  // a larger picture was fingerprinted with the full quality's settings
    return status;
}

render::RenderStatus AppRuntime::DrawFrame(glm::ivec2 size) {
    if (auto status = stageRenderer_->Render(scene_, mainScene_.LiveCamera(), size.x, size.y); !status)
        return status;
    stageRenderer_->DrawOver([this, size] { interfaceRenderer_->Submit(size); });
    return {};
}

void AppRuntime::RenderIfAsked() {
    auto* frames = scene_.FindExtension<RenderedFrames>();
    if (frames == nullptr || !frames->HasRequests()) return;
    if (auto status = Render(); !status) {
        LogError("Capture: cannot draw the frame: " + status.error().message);
        if (frames->HasRequests()) frames->Deliver(nullptr);
    }
}

int AppRuntime::DrawableScale(int wanted) const {
    const int largest = stageRenderer_->limits().maxTextureSize;
    int scale = std::max(wanted, 1);
    while (scale > 1 && std::max(screenSize_.x, screenSize_.y) * scale > largest) scale /= 2;
    if (scale != wanted) {
        LogWarning("Capture: a picture " + std::to_string(wanted) + " times the screen exceeds the GPU's " +
                   std::to_string(largest) + " pixels; it is drawn " + std::to_string(scale) + " times");
    }
    return scale;
}

render::RenderResult<render::Texture> AppRuntime::ReadPicture(int scale) {
    if (scale == 1) return stageRenderer_->ReadFrame();
    // Once more off screen at the larger size, with the interface (what the capture leaves of it) laid
    // out for it.
    mainScene_.FitToScreen(screenSize_ * scale);
    interfaceRenderer_->Prepare(scene_, &events_);
    const render::RenderStatus drawn = DrawFrame(screenSize_ * scale);
    auto picture = drawn ? stageRenderer_->ReadFrame() : render::RenderResult<render::Texture>(drawn.error());
    mainScene_.FitToScreen(screenSize_);
    Observe();  // laid out for the screen again, for the frame the window shows
    return picture;
}

render::RenderStatus AppRuntime::DeliverRequestedFrame() {
    auto* frames = scene_.FindExtension<RenderedFrames>();
    if (frames == nullptr || !frames->HasRequests()) return {};
    const int scale = DrawableScale(frames->requestedScale());
    auto picture = ReadPicture(scale);
    // The screen's own picture again, which the window shows.
    if (scale > 1) KELVARO_TRY_VOID(DrawFrame(screenSize_));
    // A picture that cannot be had fails the capture (logged), not the frame on screen.
    if (!picture) {
        LogError("Capture: cannot read the frame back: " + picture.error().message);
        frames->Deliver(nullptr);
        return {};
    }
    frames->Deliver(std::make_shared<const render::Texture>(std::move(picture.value())));
    return {};
}

render::RenderResult<render::Texture> AppRuntime::ReadBack() const {
    return stageRenderer_->ReadFrame();
}

void AppRuntime::PresentTo(unsigned framebuffer, glm::ivec2 size) const {
    stageRenderer_->PresentTo(framebuffer, size.x, size.y);
}

}  // namespace kelvaro
