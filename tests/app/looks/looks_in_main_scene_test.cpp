// The looks as the main scene wires them: every avatar filed in a slot gets its outline widths, the outline
// buttons act on the current slot's avatar, and the shadow slider hides the floor at 0.
#include <gtest/gtest.h>

#include "app/looks/outline_widths.h"
#include "app/scenario/control_reach.h"
#include "app/scene/main_scene.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(LooksInMainScene, TheBuiltInAvatarsOutlinesFollowTheButtonsAndTheFloorTheShadowSlider) {
    SceneAssets assets;
    JobPool jobs;
    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};
    ScriptedFilePicker picker;
    SceneResult<MainScene> built =
        BuildMainScene(scene, picker, jobs, {input, events}, {assets.paths(), false});
    ASSERT_TRUE(built.has_value()) << built.error().message;
    scene.RunFrame(kFrame);
    scene.RunFrame(kFrame);

    const auto* widths = scene.Find("VRoid0")->GetComponent<OutlineWidths>();
    ASSERT_NE(widths, nullptr);
    ASSERT_FALSE(widths->materials().empty()) << "the built-in avatar's toon materials";
    const render::MaterialPtr& first = widths->materials().front();
    const float recorded = widths->recordedWidths().front();
    ASSERT_GT(recorded, 0.0f);

    FindObjectNamed(scene, "OutlineDoubleButton")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(first->GetFloat("_OutlineWidth"), 2.0f * recorded);
    FindObjectNamed(scene, "OutlineOffButton")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(first->GetFloat("_OutlineWidth"), 0.0f);

    auto* floor = scene.Find("ShadowFloor")->GetComponent<render::MeshRenderer>();
    auto* strength = FindObjectNamed(scene, "ShadowStrengthSlider")->GetComponent<ui::Slider>();
    strength->SetValue(0.0f);
    EXPECT_EQ(floor->shadowCastingMode, render::ShadowCastingMode::ShadowsOnly);
    strength->SetValue(0.5f);
    EXPECT_EQ(floor->shadowCastingMode, render::ShadowCastingMode::Off) << "drawn as the stage draws it";
}

}  // namespace
}  // namespace kelvaro::testing
