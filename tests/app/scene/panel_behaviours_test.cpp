// The main scene's panel behaviours and outreach links, driven through its controls: the pose buttons hide
// six seconds after a slot is chosen and the licence buttons of filled slots come back; a licence button
// opens the panel; the pose-catalogue button opens its page and reports it.
#include "app/scene/panel_behaviours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenario/control_reach.h"
#include "app/scene/main_scene.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Report {
    std::string event;
    std::vector<AnalyticsParameter> parameters;
};

class PanelBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.SetLanguage(DeviceLanguage{"en"});  // the licence terms are checked in English
        MainSceneOptions options{assets.paths(), false};
        options.openWebAddress = [this](const std::string& address) {
            opened.push_back(address);
            return true;
        };
        StageOptions stage;
        stage.reportUsage = [this](std::string_view event,
                                   const std::vector<AnalyticsParameter>& parameters) {
            reports.push_back({std::string(event), parameters});
        };
        SceneResult<MainScene> built = BuildMainScene(scene, picker, jobs, {input, events}, options, stage);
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
    void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds - kFrame * 0.5f; t += kFrame) scene.RunFrame(kFrame);
    }

    SceneAssets assets;
    JobPool jobs;
    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};
    ScriptedFilePicker picker;
    MainScene main;
    std::vector<std::string> opened;
    std::vector<Report> reports;
};

TEST_F(PanelBehavioursTest, PoseButtonsGiveWayToTheLicenceButtonsOfFilledSlotsAndComeBackWithASlot) {
    EXPECT_TRUE(Shown("LeftPoseButton"));
    EXPECT_FALSE(Shown("LicenseButton0")) << "hidden while the pose buttons are in use";
    RunSeconds(7.0f);
    EXPECT_TRUE(Shown("LeftPoseButton")) << "nothing hides them before a slot is chosen";

    Click("SlotButton1");
    RunSeconds(6.1f);
    EXPECT_FALSE(Shown("LeftPoseButton"));
    EXPECT_FALSE(Shown("RightPoseButton"));
    EXPECT_TRUE(Shown("LicenseButton0")) << "slot 0 holds the built-in avatar";
    EXPECT_TRUE(Shown("PoseButtonsHint")) << "it says how to bring the pose buttons back";
    for (const char* empty : {"LicenseButton1", "LicenseButton2", "LicenseButton3", "LicenseButton4"}) {
        EXPECT_FALSE(Shown(empty)) << empty;
    }

    Click("LicenseButton0");
    EXPECT_TRUE(Shown("LicensePanel"));
    EXPECT_TRUE(Shown("LicensePanelBackdrop"));
    EXPECT_FALSE(Shown("LicenseProfileButton")) << "no featured character is configured";
    EXPECT_EQ(Object("LicenseTerms").GetComponent<ui::Text>()->text,
              "Avatar use: Everyone\nCommercial use: Allowed\nLicence: CC0")
        << "the built-in avatar's VRM 0.x terms";
    EXPECT_FALSE(Shown("LicensePageButton")) << "its file names no licence page";
    Click("LicensePanelBackdrop");
    EXPECT_FALSE(Shown("LicensePanel"));
    EXPECT_FALSE(Shown("LicensePanelBackdrop"));

    Click("SlotButton0");
    EXPECT_TRUE(Shown("LeftPoseButton"));
    EXPECT_TRUE(Shown("RightPoseButton"));
    EXPECT_FALSE(Shown("LicenseButton0"));
    EXPECT_FALSE(Shown("PoseButtonsHint"));

    // Deleted, slot 0's avatar takes its licence button along for good.
    Click("DeleteButton");
    RunSeconds(6.1f);
    EXPECT_FALSE(Shown("LeftPoseButton"));
    EXPECT_FALSE(Shown("LicenseButton0"));
}

TEST_F(PanelBehavioursTest, ThePoseCatalogueButtonOpensThePoseBookPageAndReportsIt) {
    Click("LeftPoseButton");
    ASSERT_TRUE(Shown("PoseCatalogButton"));
    Click("PoseCatalogButton");
    EXPECT_EQ(opened, (std::vector<std::string>{kDefaultPoseCatalog}));
    ASSERT_FALSE(reports.empty());
    const Report& last = reports.back();
    EXPECT_EQ(last.event, "link_open");
    ASSERT_EQ(last.parameters.size(), 2u);
    EXPECT_EQ(last.parameters[0].name, "link");
    EXPECT_EQ(std::get<std::string>(last.parameters[0].value), "pose_catalog");
    EXPECT_EQ(std::get<std::string>(last.parameters[1].value), kDefaultPoseCatalog);
}

}  // namespace
}  // namespace kelvaro::testing
