// The pose menu: category pages and their labels, the side buttons, and the rebinding of pose buttons.
#include <gtest/gtest.h>

#include <string>

#include "platform/humanoid/pose_mix_controller.h"
#include "tests/app/posing/posing_scene.h"

namespace kelvaro {
namespace {

using testing::PosingScene;

struct CategoryCase {
    const char* language;
    PoseCategory category;
    const char* labelPrefix;
    int shownButtons;
};

class CategoryPageTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryPageTest, ShowsOneButtonPerClipAndLabelsEveryButton) {
    const CategoryCase& c = GetParam();
    PosingScene posing(c.language);
    posing.RunFrames(1);
    posing.posing->ShowCategory(c.category);

    const std::string prefix = c.labelPrefix;
    EXPECT_EQ(posing.poseButtons[0]->label, prefix + "-01");
    EXPECT_EQ(posing.poseButtons[6]->label, prefix + "-07");
    EXPECT_EQ(posing.poseButtons[7]->label, prefix + "-08");
    EXPECT_EQ(posing.poseButtons[59]->label, prefix + "-60");
    for (size_t k = 0; k < kPoseButtonCount; ++k) {
        const bool shown = k < static_cast<size_t>(c.shownButtons);
        EXPECT_EQ(posing.poseButtons[k]->gameObject().activeSelf(), shown) << "button " << k;
        if (shown) {
            EXPECT_EQ(posing.poseButtons[k]->labelText->text, posing.poseButtons[k]->label) << "button " << k;
        }
    }
    EXPECT_TRUE(posing.randomButton->gameObject().activeSelf());
    EXPECT_TRUE(posing.catalogueButton->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryPageTest,
    ::testing::Values(CategoryCase{"ja", PoseCategory::Standing1, "たつ1", testing::kStandingClipCount},
                      CategoryCase{"en", PoseCategory::Standing1, "Standing1", testing::kStandingClipCount},
                      CategoryCase{"ja", testing::kCrouchingCategory, "しゃがむ", 7},
                      CategoryCase{"en", testing::kCrouchingCategory, "Crouching", 7},
                      CategoryCase{"ja", PoseCategory::TreadOn, "ふむ", testing::kOtherCategoryClipCount},
                      CategoryCase{"en", PoseCategory::Fly, "Fly", testing::kOtherCategoryClipCount},
                      CategoryCase{"fr", PoseCategory::StandingKnee, "Standingknee",
                                   testing::kOtherCategoryClipCount}));

TEST(CategoryPageTest, JapaneseDeviceRelabelsTheCategoryButtons) {
    PosingScene posing("ja");
    posing.RunFrames(1);
    EXPECT_EQ(posing.categoryButtons[0]->label, "たつ1");
    EXPECT_EQ(posing.categoryButtons[16]->label, "ひこう");
    EXPECT_EQ(posing.originalCategoryButton->label, "オリジナル");
}

TEST(CategoryPageTest, RebindingKeepsTheScenesHandlersAndReplacesItsOwn) {
    PosingScene posing;
    posing.AddModel(0);
    int sceneClicks = 0;
    posing.poseButtons[0]->onClick.AddPersistentListener([&sceneClicks] { ++sceneClicks; });
    posing.randomButton->onClick.AddPersistentListener([&sceneClicks] { ++sceneClicks; });
    posing.RunFrames(1);
    posing.posing->ShowCategory(testing::kCrouchingCategory);
    posing.posing->ShowCategory(PoseCategory::Sit);

    for (ui::Button* button : {posing.poseButtons[0], posing.randomButton}) {
        EXPECT_EQ(button->onClick.persistentListenerCount(), 1u);
        EXPECT_EQ(button->onClick.listenerCount(), 2u);  // the pose, then the preset interface
    }
    posing.posing->PressSideButton(PoseMenuSide::Right);
    posing.poseButtons[0]->onClick.Invoke();
    EXPECT_EQ(posing.PlacedClip(0, kEndClipPlace), posing.posing->clips(PoseCategory::Sit)[0]);
    posing.randomButton->onClick.Invoke();
    EXPECT_NE(posing.ClipIndex(PoseCategory::Sit, posing.PlacedClip(0, kEndClipPlace)), -1);
    EXPECT_EQ(sceneClicks, 2);
}

// Menu state after a sequence of side-button presses ('L' left, 'R' right), the mix slider at 0.4 before.
struct SideCase {
    const char* presses;
    PoseMenuSide side;
};

class SideButtonTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideButtonTest, OpensSwitchesAndClosesTheMenu) {
    PosingScene posing;
    posing.RunFrames(1);
    posing.mixSlider->SetValue(0.4f);
    for (const char* press = GetParam().presses; *press != '\0'; ++press) {
        posing.posing->PressSideButton(*press == 'L' ? PoseMenuSide::Left : PoseMenuSide::Right);
    }

    const PoseMenuSide side = GetParam().side;
    EXPECT_EQ(posing.posing->openSide(), side);
    const bool open = side != PoseMenuSide::None;
    EXPECT_EQ(posing.poseMenu->activeSelf(), open);
    EXPECT_EQ(posing.hideButton->activeSelf(), !open);
    EXPECT_EQ(posing.viewerCamera->enabled(), !open);
    EXPECT_FALSE(posing.arPivot->enabled());
    if (!open) return;

    const bool left = side == PoseMenuSide::Left;
    const glm::vec2 anchor = left ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 1.0f);
    EXPECT_EQ(posing.poseMenuRect->anchorMin, anchor);
    EXPECT_EQ(posing.poseMenuRect->anchorMax, anchor);
    EXPECT_EQ(posing.poseMenuRect->anchoredPosition,
              left ? glm::vec2(195.0f, -287.9f) : glm::vec2(-195.0f, -287.9f));
    EXPECT_EQ(posing.mixSlider->value(), left ? 0.0f : 1.0f);
    EXPECT_EQ(posing.cameraArea->transform().localPosition(),
              left ? glm::vec3(570.0f, -450.0f, 0.0f) : glm::vec3(-570.0f, -450.0f, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SideButtonTest,
    ::testing::Values(SideCase{"L", PoseMenuSide::Left}, SideCase{"R", PoseMenuSide::Right},
                      SideCase{"LR", PoseMenuSide::Right}, SideCase{"RL", PoseMenuSide::Left},
                      SideCase{"LL", PoseMenuSide::None}, SideCase{"RR", PoseMenuSide::None},
                      SideCase{"LRR", PoseMenuSide::None}, SideCase{"RLL", PoseMenuSide::None}));

TEST(SideButtonTest, ClosingInARModeTurnsOnThePivotControl) {
    PosingScene posing;
    posing.arMode = true;
    posing.RunFrames(1);
    posing.posing->PressSideButton(PoseMenuSide::Right);
    posing.posing->PressSideButton(PoseMenuSide::Right);
    EXPECT_TRUE(posing.arPivot->enabled());
    EXPECT_FALSE(posing.viewerCamera->enabled());
}

TEST(SideButtonTest, ClosingFromCodeLeavesCameraAndHideButtonAlone) {
    PosingScene posing;
    posing.RunFrames(1);
    posing.posing->PressSideButton(PoseMenuSide::Left);
    posing.posing->HideMenu();
    EXPECT_EQ(posing.posing->openSide(), PoseMenuSide::None);
    EXPECT_FALSE(posing.poseMenu->activeSelf());
    EXPECT_FALSE(posing.viewerCamera->enabled());
    EXPECT_FALSE(posing.hideButton->activeSelf());
}

}  // namespace
}  // namespace kelvaro
