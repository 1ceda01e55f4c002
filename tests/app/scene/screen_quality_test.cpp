// The window's frames may be drawn at a cheaper quality than the pictures components ask for: a frame asked
// for (the camera button's) is drawn at full quality whatever the screen's quality, and the frames after it
// go back to the screen's.
#include <gtest/gtest.h>

#include "app/looks/rendered_frames.h"
#include "app/scenario/control_reach.h"
#include "app/scene/app_runtime.h"
#include "platform/host/headless_gl_context.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/ui/toggle.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<AppRuntime> StillApp(FilePicker& picker, const SceneAssets& assets,
                                     render::RenderQuality quality) {
    AppRuntimeOptions options;
    options.scene.assets = assets.paths();
    options.seed = 1;
    options.screenSize = {270, 480};
    options.screenQuality = quality;
    auto app = AppRuntime::Create(picker, options);
    if (!app) {
        ADD_FAILURE() << app.error().message;
        return nullptr;
    }
    // Breathing and blinks would make the two runs' pictures differ by when they are taken.
    for (const char* toggle : {"BreathToggle", "AutoBlinkToggle"}) {
        GameObject* object = FindObjectNamed(app.value()->scene(), toggle);
        if (object == nullptr) {
            ADD_FAILURE() << "no " << toggle;
            return nullptr;
        }
        object->GetComponent<ui::Toggle>()->SetIsOn(false);
    }
    for (int i = 0; i < 10; ++i) app.value()->Step(kFrame);
    return std::move(app.value());
}

std::vector<std::uint8_t> Drawn(AppRuntime& app) {
    EXPECT_TRUE(app.Render());
    auto picture = app.ReadBack();
    EXPECT_TRUE(picture) << picture.error().message;
    return picture ? picture.value().rgba : std::vector<std::uint8_t>();
}

TEST(ScreenQualityTest, AskedForFramesAreDrawnAtHighAndTheScreenGoesBackToItsQuality) {
    auto context = host::HeadlessGlContext::Create();
    ASSERT_TRUE(context) << context.error().message;
    SceneAssets assets;
    ScriptedFilePicker picker;
    auto high = StillApp(picker, assets, render::RenderQuality::High);
    auto medium = StillApp(picker, assets, render::RenderQuality::Medium);
    ASSERT_TRUE(high && medium);

    const std::vector<std::uint8_t> highFrame = Drawn(*high);
    const std::vector<std::uint8_t> mediumFrame = Drawn(*medium);
    ASSERT_FALSE(highFrame.empty());
    ASSERT_NE(highFrame, mediumFrame) << "the Medium screen draws as High does";

    Task<FramePicture> asked = medium->scene().Extension<RenderedFrames>().NextFrame();
    ASSERT_TRUE(medium->NeedsDrawing());
    ASSERT_TRUE(medium->Render());
    ASSERT_TRUE(asked.IsDone() && asked.result() != nullptr);
    EXPECT_EQ(asked.result()->rgba, highFrame);

    EXPECT_EQ(Drawn(*medium), mediumFrame) << "the next frame is drawn at the screen's quality";
}

}  // namespace
}  // namespace kelvaro::testing
