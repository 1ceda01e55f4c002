#include "app/scene/app_runtime.h"

#include <cassert>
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
    SceneResult<MainScene> built = BuildMainScene(runtime->scene_, picker, runtime->jobs_,
                                                  {runtime->input_, runtime->events_}, options.scene);
    if (!built) return built.error();
    runtime->mainScene_ = std::move(built.value());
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
    assert(mainScene_.camera && "the stage camera lives as long as the scene");
    if (auto status = stageRenderer_->Render(scene_, *mainScene_.camera, screenSize_.x, screenSize_.y);
        !status) {
        return status;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, stageRenderer_->outputFramebuffer());
    glViewport(0, 0, screenSize_.x, screenSize_.y);
    interfaceRenderer_->Draw(scene_, screenSize_, &events_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return {};
}

render::RenderResult<render::Texture> AppRuntime::ReadBack() const {
    return stageRenderer_->ReadFrame();
}

void AppRuntime::PresentTo(GLuint framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stageRenderer_->outputFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, screenSize_.x, screenSize_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kelvaro
