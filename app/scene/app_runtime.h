// One running application: the scene with its input, its interface events and the main scene, and the
// renderers that draw it. The window program (kelvaro) and the scenario runner (kelvaro-render
// --scenario) both drive one.
//
// Each frame: Step(dt) runs the scene's frame (the file picker answers and input arrives in its input
// stage), Render() draws the stage and then the interface over it into an offscreen picture of the
// screen's size, and ReadBack() or PresentTo() takes the picture from there.
//
// It needs a current GL context (desktop 3.3 core or ES 3.0) for its whole life, the one it was made in;
// the file picker must outlive it.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "app/scene/main_scene.h"
#include "app/scene/scene_result.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"
#include "platform/os/file_picker.h"
#include "platform/render/render_result.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/draw/ui_renderer.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

struct AppRuntimeOptions {
    MainSceneOptions scene;
    StageOptions stage;
    glm::ivec2 screenSize{1080, 1920};
    std::optional<std::uint32_t> seed;  // none: the scene's random source is seeded by the system
};

class AppRuntime {
public:
    // Builds the main scene and the renderers; fails with the reason when either cannot be made.
    static SceneResult<std::unique_ptr<AppRuntime>> Create(FilePicker& picker,
                                                           const AppRuntimeOptions& options);
    AppRuntime(const AppRuntime&) = delete;
    AppRuntime& operator=(const AppRuntime&) = delete;
    ~AppRuntime();

    // The screen in pixels: the size Render draws and the interface is laid out for.
    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 pixels);

    void Step(float deltaTime);
    render::RenderStatus Render();
    // The picture of the last Render, 8-bit RGBA, rows top to bottom.
    render::RenderResult<render::Texture> ReadBack() const;
    // Copies the picture of the last Render onto a framebuffer of this size (0: a window's own).
    void PresentTo(unsigned framebuffer, glm::ivec2 size) const;

    Scene& scene() { return scene_; }
    JobPool& jobs() { return jobs_; }
    Input& input() { return input_; }
    const ui::EventSystem& events() const { return events_; }
    const MainScene& mainScene() const { return mainScene_; }

private:
    explicit AppRuntime(FilePicker& picker);

    JobPool jobs_;  // declared first: the scene's components use it until they are gone
    Scene scene_;
    Input input_{scene_};
    ui::EventSystem events_{scene_, input_};
    FilePicker& picker_;
    StageHandle pollPicker_;
    MainScene mainScene_;
    glm::ivec2 screenSize_{0};
    std::unique_ptr<render::SceneRenderer> stageRenderer_;
    std::unique_ptr<ui::UiRenderer> interfaceRenderer_;
};

}  // namespace kelvaro
