// The main scene built without a GL context: the built-in avatar's place in slot 0, its deletion, and the
// errors at start for broken assets.
#include "app/scene/main_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/face/auto_blink.h"
#include "app/face/breath_controller.h"
#include "app/scenario/control_reach.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/animator.h"
#include "platform/input/key.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/vrm/vrm_look_at_head.h"
#include "platform/vrm/vrm_meta.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MainSceneTest : public ::testing::Test {
protected:
    SceneResult<MainScene> Build() {
        return BuildMainScene(scene, picker, jobs, {input, events}, {assets.paths(), false});
    }

    // Returns a reference, so it throws when the object or its component is missing; the test then
    // ends with the control's name instead of going on with a null pointer.
    template <class T>
    T& Control(const std::string& name) {
        GameObject* object = FindObjectNamed(scene, name);
        EXPECT_NE(object, nullptr) << name;
        T* control = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (control == nullptr) throw std::runtime_error(name + " is missing");
        return *control;
    }

    SceneAssets assets;
    JobPool jobs;
    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};
    ScriptedFilePicker picker;
};

TEST_F(MainSceneTest, BuiltInAvatarIsFiledInSlotZeroAndDeletingItFreesTheSlot) {
    SceneResult<MainScene> built = Build();
    ASSERT_TRUE(built.has_value()) << built.error().message;
    const MainScene& main = built.value();
    scene.RunFrame(kFrame);

    GameObject* avatar = scene.Find("VRoid0");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->parent(), main.modelContainer.Get());
    for (Slot slot : Slot::All()) EXPECT_EQ(main.slots->IsFilled(slot), slot.number() == 0) << slot.number();
    EXPECT_EQ(main.posing->avatarOf(Slot::At(0)).Get(), avatar->GetComponent<Animator>());
    EXPECT_EQ(main.mixer->mixOf(Slot::At(0)).animator.Get(), avatar->GetComponent<Animator>());
    EXPECT_EQ(main.placement->AvatarIn(Slot()), avatar);
    EXPECT_NE(main.posing->clipPlacesOf(Slot::At(0)), nullptr) << "it has its own clip places";
    EXPECT_FALSE(Control<ui::Button>("LoadButton0").interactable);
    EXPECT_TRUE(Control<ui::Button>("LoadButton1").interactable);
    EXPECT_TRUE(FindObjectNamed(scene, "SlotMarker0")->activeSelf());
    EXPECT_TRUE(FindObjectNamed(scene, "SlotRing0")->activeSelf());
    const auto* meta = avatar->GetComponent<vrm::VrmMeta>();
    ASSERT_NE(meta, nullptr);
    EXPECT_NE(meta->thumbnail, nullptr);
    EXPECT_EQ(Control<ui::RawImage>("SlotPicture0").texture, meta->thumbnail);

    const Ref<GameObject> deleted = avatar;
    Control<ui::Button>("DeleteButton").onClick.Invoke();
    scene.RunFrame(kFrame);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(scene.Find("VRoid0"), nullptr);
    EXPECT_FALSE(main.slots->IsFilled(Slot::At(0)));
    EXPECT_TRUE(Control<ui::Button>("LoadButton0").interactable);
    EXPECT_FALSE(FindObjectNamed(scene, "SlotMarker0")->activeSelf());
    EXPECT_FALSE(main.mixer->mixOf(Slot::At(0)).animator) << "the mixer's reference reads empty";
    EXPECT_FALSE(main.placement->AvatarIn(Slot())) << "the placement table's entry reads empty";
}

TEST_F(MainSceneTest, TheFaceSwitchesActOnTheCurrentSlotAndShowEachSlotsState) {
    SceneResult<MainScene> built = Build();
    ASSERT_TRUE(built.has_value()) << built.error().message;
    const MainScene& main = built.value();
    scene.RunFrame(kFrame);
    GameObject* avatar = scene.Find("VRoid0");
    ASSERT_NE(avatar, nullptr);
    auto* gaze = avatar->GetComponent<vrm::VrmLookAtHead>();
    auto* blink = avatar->GetComponent<AutoBlink>();
    ASSERT_NE(gaze, nullptr);
    ASSERT_NE(blink, nullptr);
    EXPECT_FALSE(gaze->enabled()) << "a new avatar does not follow the target";
    ASSERT_TRUE(gaze->target);
    EXPECT_EQ(gaze->target->parent(), &main.camera->gameObject()) << "the target hangs under the camera";
    EXPECT_TRUE(blink->enabled());

    auto& lookAt = Control<ui::Toggle>("LookAtToggle");
    auto& autoBlink = Control<ui::Toggle>("AutoBlinkToggle");
    EXPECT_FALSE(lookAt.isOn());
    EXPECT_TRUE(autoBlink.isOn());
    lookAt.SetIsOn(true);
    autoBlink.SetIsOn(false);
    EXPECT_TRUE(gaze->enabled());
    EXPECT_FALSE(blink->enabled());

    Control<ui::Button>("SlotButton1").onClick.Invoke();
    EXPECT_FALSE(lookAt.isOn()) << "slot 1 has its own states";
    EXPECT_TRUE(autoBlink.isOn());
    EXPECT_TRUE(gaze->enabled()) << "slot 0's avatar keeps its own";
    Control<ui::Button>("SlotButton0").onClick.Invoke();
    EXPECT_TRUE(lookAt.isOn());
    EXPECT_FALSE(autoBlink.isOn());
}

TEST_F(MainSceneTest, StartFailsWithAMessageNamingTheBrokenAsset) {
    struct Case {
        const char* what;
        std::function<void(const SceneAssets&)> breakIt;
        std::string expected;  // "{}" stands for the asset folder
    };
    const Case cases[] = {
        {"a missing category",
         [](const SceneAssets& a) { std::filesystem::remove_all(a.folder() / "poses/sit"); },
         "the pose folder {}/poses/sit is missing"},
        {"a category without poses",
         [](const SceneAssets& a) {
             for (int n = 1; n <= 3; ++n) std::filesystem::remove(a.PoseFile("fly", n));
         },
         "the pose folder {}/poses/fly has no pose files"},
        {"a file that is not a clip",
         [](const SceneAssets& a) { a.Write("poses/chair/02.json", "{\"format\": 1}"); },
         "cannot read the pose file {}/poses/chair/02.json"},
        {"a gap in the numbering",
         [](const SceneAssets& a) { std::filesystem::remove(a.PoseFile("rest", 2)); },
         "the pose file {}/poses/rest/02.json is missing"},
        {"no built-in avatar",
         [](const SceneAssets& a) { std::filesystem::remove(a.folder() / "avatars/builtin.vrm"); },
         "cannot load the built-in avatar {}/avatars/builtin.vrm"},
    };
    for (const Case& c : cases) {
        SceneAssets broken;
        c.breakIt(broken);
        std::string expected = c.expected;
        expected.replace(expected.find("{}"), 2, broken.folder().string());
        Scene fresh;
        Input freshInput{fresh};
        ui::EventSystem freshEvents{fresh, freshInput};
        SceneResult<MainScene> built =
            BuildMainScene(fresh, picker, jobs, {freshInput, freshEvents}, {broken.paths(), false});
        ASSERT_FALSE(built.has_value()) << c.what;
        EXPECT_NE(built.error().message.find(expected), std::string::npos)
            << c.what << ": " << built.error().message;
    }
}

TEST_F(MainSceneTest, TheBuiltInAvatarBreathesAndTheFacePanelDrivesItsFace) {
    ASSERT_TRUE(Build().has_value());
    scene.RunFrame(kFrame);
    GameObject* avatar = scene.Find("VRoid0");
    ASSERT_NE(avatar, nullptr);
    auto* breath = avatar->GetComponent<BreathController>();
    ASSERT_NE(breath, nullptr) << "the set-up gives every avatar its breathing";
    EXPECT_TRUE(breath->enabled());

    // The blink's test hook hears the scene's keyboard: held A flips the eyes every frame.
    auto* blink = avatar->GetComponent<AutoBlink>();
    ASSERT_NE(blink, nullptr);
    input.Queue(KeyChange{KeyForCharacter('a'), true});
    scene.RunFrame(kFrame);
    EXPECT_EQ(blink->weight(), 100.0f);
    scene.RunFrame(kFrame);
    EXPECT_EQ(blink->weight(), 0.0f);
    input.Queue(KeyChange{KeyForCharacter('a'), false});

    Control<ui::Button>("FaceButton").onClick.Invoke();
    EXPECT_TRUE(FindObjectNamed(scene, "BlendRow_Joy")->activeSelf());
    EXPECT_FALSE(FindObjectNamed(scene, "BlendRow_Cheeks_MoveX")->activeSelf());
    for (const char* preset :
         {"PresetJoy", "PresetAngry", "PresetSorrow", "PresetFun", "PresetSurprised", "PresetNeutral"}) {
        EXPECT_TRUE(FindObjectNamed(scene, preset)->activeSelf()) << preset;
    }
    // Its fixed sliders drive the shapes of its first twenty rows but the fifth.
    EXPECT_NE(FindObjectNamed(scene, "DetailSlider_Fcl_ALL_Surprised"), nullptr);
    EXPECT_EQ(FindObjectNamed(scene, "DetailSlider_Fcl_ALL_Joy"), nullptr);
    EXPECT_NE(FindObjectNamed(scene, "DetailSlider_Fcl_EYE_Spread"), nullptr);

    Control<ui::Slider>("BlendSlider_Joy").SetValue(100.0f);
    EXPECT_FALSE(Control<ui::Toggle>("AutoBlinkToggle").isOn()) << "smiling eyes and a blink do not mix";
    Control<ui::Toggle>("BreathToggle").SetIsOn(false);
    EXPECT_FALSE(breath->enabled());

    Control<ui::Button>("DeleteButton").onClick.Invoke();
    scene.RunFrame(kFrame);
    EXPECT_FALSE(FindObjectNamed(scene, "BlendRow_Joy")->activeSelf())
        << "an empty slot has nothing to drive";
    EXPECT_EQ(FindObjectNamed(scene, "DetailSlider_Fcl_ALL_Surprised"), nullptr);
}

}  // namespace
}  // namespace kelvaro::testing
