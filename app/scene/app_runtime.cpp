#include "app/scene/app_runtime.h"

#include <utility>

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
    KELVARO_TRY(runtime->mainScene_,
                BuildMainScene(runtime->scene_, picker, runtime->jobs_, {runtime->input_, runtime->events_},
                               options.scene, options.stage));
    runtime->SetScreenSize(options.screenSize);

    auto stage = render::SceneRenderer::Create();
    if (!stage) return SceneError{"cannot draw the stage: " + stage.error().message};
    runtime->stageRenderer_ = std::move(stage.value());
    auto controls = ui::UiRenderer::Create(text::FontLibrary::FromSystem());
    if (!controls) return SceneError{"cannot draw the interface: " + controls.error().message};
    runtime->interfaceRenderer_ = std::move(controls.value());
    return runtime;
}

void AppRuntime::SetScreenSize(glm::ivec2 pixels) {
    screenSize_ = pixels;
    mainScene_.FitToScreen(pixels);
}

void AppRuntime::Step(float deltaTime) {
    scene_.RunFrame(deltaTime);
}

render::RenderStatus AppRuntime::Render() {
    if (auto status = stageRenderer_->Render(scene_, mainScene_.LiveCamera(), screenSize_.x, screenSize_.y);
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
