// The whole interface in the device's language: every text a user can see, with each panel opened in turn,
// reads Japanese on a Japanese device and English elsewhere; and the import's error line gives way to
// every open panel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/scenario/control_reach.h"
#include "app/scene/main_scene.h"
#include "app/ui/interface_texts.h"
#include "platform/engine/scene.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/text.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class InterfaceLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        scene.SetLanguage(DeviceLanguage{GetParam()});
        SceneResult<MainScene> built =
            BuildMainScene(scene, picker, jobs, {input, events}, {assets.paths(), false});
        ASSERT_TRUE(built.has_value()) << built.error().message;
        main = std::move(built).value();
        scene.RunFrame(kFrame);
    }

    GameObject& Object(const std::string& name) {
        GameObject* object = FindObjectNamed(scene, name);
        if (object == nullptr) throw std::runtime_error(name + " is missing");
        return *object;
    }
    void Click(const std::string& name) {
        Object(name).GetComponent<ui::Button>()->onClick.Invoke();
        scene.RunFrame(kFrame);
    }
    // The texts shown now, as a user sees them.
    void CollectShownTexts() {
        for (size_t i = 0; i < scene.rootCount(); ++i) {
            for (const ui::Text* text : scene.root(i).GetComponentsInChildren<ui::Text>(false)) {
                if (!text->PlainText().empty()) shown[text->PlainText()] = text->gameObject().name();
            }
        }
    }

    SceneAssets assets;
    JobPool jobs;
    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};
    ScriptedFilePicker picker;
    MainScene main{};
    std::map<std::string, std::string> shown;  // text → the object showing it
};

TEST_P(InterfaceLanguage, EveryShownTextIsInTheDeviceLanguage) {
    const bool japanese = std::string(GetParam()) == "ja";
    CollectShownTexts();
    for (const char* open :
         {"PlacementButton", "PlacementButton", "FaceButton", "FaceButton", "LooksButton"}) {
        Click(open);
        CollectShownTexts();
    }
    for (const char* tab : {"EffectsTab", "LightTab", "OptionsTab", "BackgroundTab"}) {
        Click(tab);
        CollectShownTexts();
    }
    Click("AlphaButton");  // the transparency note
    CollectShownTexts();
    Click("LooksButton");
    Click("LeftPoseButton");
    CollectShownTexts();
    Click("CategoryButtonOriginal");
    Click("PoseButton01");  // the original-pose interface
    CollectShownTexts();
    Object("PoseEditCompleteWindow").GetComponent<ui::ModalWindow>()->Open();
    scene.RunFrame(kFrame);
    CollectShownTexts();

    // A text of the other language's table, where the two differ, is a text left untranslated.
    std::set<std::string> otherLanguage;
    for (size_t i = 0; i < kInterfaceTextCount; ++i) {
        const auto id = static_cast<InterfaceText>(i);
        if (EnglishText(id) == JapaneseText(id)) continue;
        otherLanguage.insert(std::string(japanese ? EnglishText(id) : JapaneseText(id)));
    }
    for (const auto& [text, object] : shown) {
        EXPECT_FALSE(otherLanguage.contains(text)) << object << " shows \"" << text << "\"";
    }
    // And the main buttons read as their language says.
    const std::set<std::string> expected =
        japanese ? std::set<std::string>{"ポーズ左",
                                         "ポーズ右",
                                         "ランダム",
                                         "[ad] ポーズカタログ",
                                         "背景",
                                         "エフェクト",
                                         "影",
                                         "特別オプション",
                                         "ポーズ コピー",
                                         "ポーズのセーブ",
                                         "たつ1-01",
                                         "オリジナル-01",
                                         "読込",
                                         "削除"}
                 : std::set<std::string>{"Pose L",     "Pose R",    "Random",       "[ad] Pose Catalog",
                                         "Background", "Effects",   "Light",        "Options",
                                         "Copy pose",  "Save pose", "Standing1-01", "Original-01",
                                         "Load",       "Delete"};
    for (const std::string& text : expected) EXPECT_TRUE(shown.contains(text)) << text;
}

TEST_P(InterfaceLanguage, TheImportErrorLineGivesWayToEveryOpenPanel) {
    GameObject& line = Object("ImportErrorText");
    ASSERT_TRUE(line.activeSelf());
    for (const char* button : {"PlacementButton", "FaceButton", "LooksButton", "LeftPoseButton"}) {
        Click(button);
        EXPECT_FALSE(line.activeSelf()) << "under the panel of " << button;
        Click(button);
        EXPECT_TRUE(line.activeSelf()) << "after closing the panel of " << button;
    }
    Click("LeftPoseButton");
    Click("CategoryButtonOriginal");
    Click("PoseButton01");
    Click("LeftPoseButton");
    EXPECT_FALSE(line.activeSelf()) << "under the original-pose interface";
}

// Hiding the interface hides the error line with it, and it stays hidden until the interface comes back.
TEST_P(InterfaceLanguage, TheImportErrorLineHidesWithTheInterface) {
    GameObject& text = Object("ImportErrorText");
    Click("HideInterfaceButton");
    scene.RunFrame(kFrame);
    EXPECT_FALSE(text.activeInHierarchy());
    Click("InterfaceAppearArea");
    EXPECT_TRUE(text.activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(DeviceLanguages, InterfaceLanguage, ::testing::Values("ja", "en"));

}  // namespace
}  // namespace kelvaro::testing
