// The keyboard shortcuts of the main scene, pressed through the scene's input as a keyboard would: each
// does what its button does, only while that button can be tapped, and nothing while a text field has the
// keyboard or the file picker is open.
#include "app/scene/keyboard_shortcuts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/posing/pose_editor.h"
#include "app/scenario/control_reach.h"
#include "app/scene/main_scene.h"
#include "platform/input/key.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class KeyboardShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneResult<MainScene> built =
            BuildMainScene(scene, picker, jobs, {input, events}, {assets.paths(), false});
        ASSERT_TRUE(built.has_value()) << built.error().message;
        main = built.value();
        scene.RunFrame(kFrame);
    }

    GameObject& Object(const std::string& name) {
        GameObject* object = FindObjectNamed(scene, name);
        if (object == nullptr) throw std::runtime_error(name + " is missing");
        return *object;
    }
    void Click(const std::string& name) { Object(name).GetComponent<ui::Button>()->onClick.Invoke(); }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }

    // Holds the modifiers, presses and lets go of the key, as a keyboard sends them.
    void Press(char character, std::initializer_list<Key> modifiers = {}) {
        for (const Key modifier : modifiers) input.Queue(KeyChange{modifier, true});
        input.Queue(KeyChange{KeyForCharacter(character), true});
        scene.RunFrame(kFrame);
        input.Queue(KeyChange{KeyForCharacter(character), false});
        for (const Key modifier : modifiers) input.Queue(KeyChange{modifier, false});
        scene.RunFrame(kFrame);
    }

    // Closes the pose menu on original pose 3, where the editor's start button shows.
    void ShowTheEditButton() {
        Click("LeftPoseButton");
        Click("CategoryButtonOriginal");
        Click("PoseButton03");
        Click("LeftPoseButton");
        scene.RunFrame(kFrame);
    }

    SceneAssets assets;
    JobPool jobs;
    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};
    ScriptedFilePicker picker;
    MainScene main;
};

TEST_F(KeyboardShortcutsTest, NumberKeysChooseSlotsAndHHidesAndBringsBackTheInterface) {
    Press('3');
    EXPECT_EQ(main.slots->current(), Slot::At(2));
    Press('5');
    EXPECT_EQ(main.slots->current(), Slot::At(4));
    Press('1');
    EXPECT_EQ(main.slots->current(), Slot::At(0));
    Press('3', {Key::Control});
    EXPECT_EQ(main.slots->current(), Slot::At(0)) << "Ctrl+3 is no shortcut";

    ASSERT_TRUE(Shown("LooksButton"));
    Press('h');
    EXPECT_FALSE(Shown("LooksButton")) << "the interface is hidden";
    EXPECT_FALSE(Shown("LeftPoseButton"));
    Press('h');
    EXPECT_TRUE(Shown("LooksButton")) << "H brings it back, as a tap does";
    EXPECT_TRUE(Shown("HideInterfaceButton"));
}

class CaptureKeyTest : public KeyboardShortcutsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CaptureKeyTest, CapturesAPicture) {
    const bool withControl = GetParam();
    auto& camera = *Object("CameraButton").GetComponent<ui::Button>();
    int presses = 0;
    camera.onClick.AddListener([&presses] { ++presses; });
    ASSERT_TRUE(camera.interactable);
    if (withControl) {
        Press('s', {Key::Control});
    } else {
        Press('p');
    }
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(camera.interactable) << "a capture is running";
    Press('p');
    EXPECT_EQ(presses, 1) << "no second capture while one runs, as with the button";
}

INSTANTIATE_TEST_SUITE_P(PAndCtrlS, CaptureKeyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("CtrlS") : std::string("P");
                         });

TEST_F(KeyboardShortcutsTest, EStartsAndEndsEditModeAndCtrlZUndoesWhileEditing) {
    const Ref<PoseEditor> editor = main.poseEditor;
    Press('e');
    EXPECT_FALSE(editor->isEditing()) << "the edit button is not on screen yet";

    ShowTheEditButton();
    Press('e');
    ASSERT_TRUE(editor->isEditing());
    const HumanPose before = editor->workingPose();
    Click("MirrorPoseButton");
    const HumanPose mirrored = editor->workingPose();
    ASSERT_NE(mirrored.muscles, before.muscles) << "pose 3 is not its own mirror image";

    struct Step {
        char key;
        std::initializer_list<Key> modifiers;
        const HumanPose& expected;
        const char* what;
    };
    const Step steps[] = {
        {'z', {Key::Control}, before, "Ctrl+Z undoes"},
        {'z', {Key::Control, Key::Shift}, mirrored, "Ctrl+Shift+Z redoes"},
        {'z', {Key::Control}, before, "Ctrl+Z undoes again"},
        {'y', {Key::Control}, mirrored, "Ctrl+Y redoes"},
        {'z', {}, mirrored, "Z alone does nothing"},
    };
    for (const Step& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(editor->workingPose().muscles, step.expected.muscles) << step.what;
    }

    Press('e');
    EXPECT_FALSE(editor->isEditing()) << "E ends edit mode";
    Press('z', {Key::Control});
    EXPECT_EQ(editor->workingPose().muscles, mirrored.muscles) << "no undo outside edit mode";
}

TEST_F(KeyboardShortcutsTest, KeysTypedIntoATextFieldOrWhileThePickerIsOpenAreNoShortcuts) {
    // A text field on the canvas, as the Hub's code box is, that has been tapped.
    GameObject& box = scene.CreateObject("TypingBox", &Object("Canvas"));
    box.AddComponent<ui::RectTransform>();
    auto& field = box.AddComponent<ui::InputField>();
    field.targetGraphic = &box.AddComponent<ui::Image>();
    events.SetSelected(&box);
    field.OnPointerDown({});
    ASSERT_TRUE(events.WantsTextInput());
    Press('3');
    Press('h');
    EXPECT_EQ(main.slots->current(), Slot::At(0));
    EXPECT_TRUE(Shown("LooksButton"));
    events.SetSelected(nullptr);
    Press('3');
    EXPECT_EQ(main.slots->current(), Slot::At(2)) << "the field has let go of the keyboard";

    Click("LoadButton1");
    for (int frame = 0; frame < 60 && !picker.IsPickerOpen(); ++frame) scene.RunFrame(kFrame);
    ASSERT_TRUE(picker.IsPickerOpen());
    Press('4');
    EXPECT_EQ(main.slots->current(), Slot::At(1)) << "the slot being loaded stays current";
}

}  // namespace
}  // namespace kelvaro::testing
