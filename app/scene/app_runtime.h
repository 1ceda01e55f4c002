// One running application: the scene with its input, its interface events and the main scene, and the
// renderers that draw it. The window program (kelvaro) and the scenario runner (kelvaro-render
// --scenario) both drive one.
//
// Each frame: Step(dt) runs the scene's frame (the file picker and the share sheet answer and input
// arrives in its input stage), Render() lays out the interface and draws the stage and then the interface
// over it into an offscreen picture of the screen's size and hands it to the components that asked for it
// (RenderedFrames), and ReadBack() or PresentTo() takes the picture from there. Frames are drawn at the
// screen's quality (AppRuntimeOptions::screenQuality); a frame a component asked for is drawn at High.
// NeedsDrawing() tells after a Step whether Render would draw anything new or a component waits for a
// picture, so that a window can leave still frames undrawn. The runtime keeps the device's services
// (device_services.h) for the scene.
//
// It needs a current GL context (desktop 3.3 core or ES 3.0) for its whole life, the one it was made in;
// the file picker must outlive it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <utility>

#include "app/scene/device_services.h"
#include "app/scene/main_scene.h"
#include "app/scene/pose_picture_studio.h"
#include "app/scene/scene_result.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/input/camera_geometry.h"
#include "platform/input/input.h"
#include "platform/os/file_picker.h"
#include "platform/render/render_result.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/draw/ui_renderer.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

// The pose pictures' folder in the data folder (beside the settings store's kSettingsFileName).
inline constexpr const char* kPosePictureFolderName = "pose-pictures";

struct AppRuntimeOptions {
    MainSceneOptions scene;
    StageOptions stage;
    glm::ivec2 screenSize{1080, 1920};
    std::optional<std::uint32_t> seed;  // none: the scene's random source is seeded by the system
    ShareSheet* shareSheet = nullptr;   // none: shares answer false; else it must outlive the runtime
    PhotoAlbum* album = nullptr;        // none: the pictures folder's album; else it must outlive the runtime
    // The settings store's file; empty, nothing the user makes is kept after the run.
    std::filesystem::path settingsFile;
    // The pose buttons show pictures of their poses, made off screen one per frame.
    bool posePictures = false;
    // The interface's language (--lang, a scenario's "language"); none: the device's, from the locale.
    std::optional<DeviceLanguage> language;
    // The anti-aliasing of the frames drawn for the screen: a window's interactive frames may draw cheaper
    // ones (Medium); pictures the components ask for are drawn at High whatever this says.
    render::RenderQuality screenQuality = render::RenderQuality::High;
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
    // True when what the last Step left differs from what the last Render drew (or nothing was drawn yet),
    // or a component has asked for the drawn picture.
    bool NeedsDrawing();
    // Seconds from now until the next Step is due (0: the next frame), for a window that sleeps while the
    // picture stands still: the scene's timers, routines, delayed calls and tweens (Scene::NextDueTime),
    // a pose picture still to make, an open file picker (its dialog runs on the steps).
    double SecondsUntilDue() const;
    render::RenderStatus Render();
    // Renders when a component has asked for the drawn picture (RenderedFrames), for runs that do not draw
    // every frame; a frame that cannot be drawn answers the request with nothing (logged).
    void RenderIfAsked();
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
    AppRuntime(FilePicker& picker, const AppRuntimeOptions& options);
    std::optional<CameraGeometry> StageCameraGeometry() const;
    void PhotographNextPosePicture();
    // Lays out the interface and takes the fingerprints of what a Render would draw now.
    void Observe();
    // Draws the stage and the interface as last laid out, at this size.
    render::RenderStatus DrawFrame(glm::ivec2 size);
    // The largest of `wanted`, its half, its quarter … whose picture the GPU can hold.
    int DrawableScale(int wanted) const;
    // The last frame's picture, or the frame drawn again `scale` times larger.
    render::RenderResult<render::Texture> ReadPicture(int scale);
    render::RenderStatus DeliverRequestedFrame();

    JobPool jobs_;             // declared first: the scene's components use it until they are gone
    DeviceServices services_;  // before the scene, whose components use them
    Scene scene_;
    Input input_{scene_};
    ui::EventSystem events_{scene_, input_};
    FilePicker& picker_;
    StageHandle pollPicker_;
    StageHandle pollShareSheet_;
    MainScene mainScene_;
    glm::ivec2 screenSize_{0};
    std::unique_ptr<render::SceneRenderer> stageRenderer_;
    render::RendererSettings screenSettings_;  // the stage renderer's settings outside asked-for frames
    std::unique_ptr<ui::UiRenderer> interfaceRenderer_;
    // The fingerprints of the stage and the interface: after the last Step, and as last drawn.
    std::pair<std::uint64_t, std::uint64_t> seen_;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> drawn_;
    bool observed_ = false;  // the interface is laid out for the scene and the screen as they are
    bool posePictures_ = false;
    bool posePictureMade_ = false;  // the last step made one: another may be missing
    std::filesystem::path posePictureAvatar_;
    std::unique_ptr<PosePictureStudio> posePictureStudio_;  // made when the first picture is missing
};

}  // namespace kelvaro
