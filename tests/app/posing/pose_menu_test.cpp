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
    int category;
    const char* labelPrefix;
    int shownButtons;
};

class CategoryPageTest : public ::testing::TestWithParam<CategoryCase> {};

// Labels are written to hidden buttons too, with a number one above the index and padded to two
// digits: index 6 becomes -07 and index 59 becomes -60.
TEST_P(CategoryPageTest, ShowsOneButtonPerClipAndLabelsEveryButton) {
    const CategoryCase& c = GetParam();
    PosingScene posing(c.language);
    posing.RunFrames(1);
    posing.posing->SetPoseNameAndMethod(c.category);

    const std::string prefix = c.labelPrefix;
    EXPECT_EQ(posing.poseButtons[0]->label, prefix + "-01");
    EXPECT_EQ(posing.poseButtons[6]->label, prefix + "-07");
    EXPECT_EQ(posing.poseButtons[7]->label, prefix + "-08");
    EXPECT_EQ(posing.poseButtons[59]->label, prefix + "-60");
    for (int k = 0; k < kPoseButtonCount; ++k) {
        // Buttons beyond the category's clip count are hidden. With a count of 0 all of them are,
        // while the random and catalogue buttons remain visible.
        const bool shown = k < c.shownButtons;
        EXPECT_EQ(posing.poseButtons[k]->gameObject().activeSelf(), shown) << "button " << k;
        if (shown) {
            EXPECT_EQ(posing.poseButtons[k]->labelText->text, posing.poseButtons[k]->label) << "button " << k;
        }
    }
    EXPECT_TRUE(posing.randomButton->gameObject().activeSelf());
    EXPECT_TRUE(posing.catalogueButton->gameObject().activeSelf());
}

// French falls back to the English labels. The last two cases, 17 and -1, lie outside the
// categories: they take the standing labels but show no pose buttons.
INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryPageTest,
    ::testing::Values(CategoryCase{"ja", 0, "たつ1", testing::kStandingClipCount},
                      CategoryCase{"en", 0, "Standing1", testing::kStandingClipCount},
                      CategoryCase{"ja", testing::kCrouchingCategory, "しゃがむ", 7},
                      CategoryCase{"en", testing::kCrouchingCategory, "Crouching", 7},
                      CategoryCase{"ja", 12, "ふむ", testing::kOtherCategoryClipCount},
                      CategoryCase{"en", 16, "Fly", testing::kOtherCategoryClipCount},
                      CategoryCase{"fr", 4, "Standingknee", testing::kOtherCategoryClipCount},
                      CategoryCase{"en", 17, "Standing1", 0}, CategoryCase{"ja", -1, "たつ1", 0}));

TEST(CategoryPageTest, JapaneseDeviceRelabelsTheCategoryButtons) {
    PosingScene posing("ja");
    // The first frame alone must relabel the buttons; no category is chosen here.
    posing.RunFrames(1);
    EXPECT_EQ(posing.categoryButtons[0]->label, "たつ1");
    EXPECT_EQ(posing.categoryButtons[16]->label, "ひこう");
    EXPECT_EQ(posing.language->originalPoseButtonManager->label, "オリジナル");
}

TEST(CategoryPageTest, RandomButtonOfAnUnknownCategoryDrawsStandingPoses) {
    PosingScene posing;
    posing.AddModel(0);
    posing.RunFrames(1);
    // The count is one past the last valid index, so this reaches the fallback for an unknown
    // category. Its page shows no pose buttons, but the random button still works and draws from
    // category 0.
    posing.posing->SetPoseNameAndMethod(kPoseCategoryCount);
    posing.posing->ChangePosePanelLeftButton();
    for (int draw = 0; draw < 20; ++draw) {
        posing.randomButton->onClick.Invoke();
        EXPECT_NE(posing.ClipIndex(0, posing.PlacedClip(0, kStartClipPlace)), -1);
    }
}

TEST(CategoryPageTest, RebindingKeepsTheScenesHandlersAndReplacesItsOwn) {
    PosingScene posing;
    posing.AddModel(0);
    int sceneClicks = 0;
    posing.poseButtons[0]->onClick.AddPersistentListener([&sceneClicks] { ++sceneClicks; });
    posing.randomButton->onClick.AddPersistentListener([&sceneClicks] { ++sceneClicks; });
    posing.RunFrames(1);
    posing.posing->SetPoseNameAndMethod(testing::kCrouchingCategory);
    // The second call must remove the handlers of the first. If they piled up, one click would
    // apply a pose from each category and the listener count would grow with every page change.
    posing.posing->SetPoseNameAndMethod(5);

    for (ui::Button* button : {posing.poseButtons[0], posing.randomButton}) {
        EXPECT_EQ(button->onClick.persistentListenerCount(), 1u);
        EXPECT_EQ(button->onClick.listenerCount(), 2u);  // the pose, then the preset interface
    }
    // A side has to be open before the clicks, since a pose chosen with the menu closed is not
    // placed.
    posing.posing->ChangePosePanelRightButton();
    posing.poseButtons[0]->onClick.Invoke();
    EXPECT_EQ(posing.PlacedClip(0, kEndClipPlace), posing.posing->sitPoseClip[0]);
    posing.randomButton->onClick.Invoke();
    EXPECT_NE(posing.ClipIndex(5, posing.PlacedClip(0, kEndClipPlace)), -1);
    // One click on each of the two buttons gives 2, so the scene's handlers ran once per click and
    // were not duplicated by the rebinding.
    EXPECT_EQ(sceneClicks, 2);
}

// Menu state after a sequence of side-button presses ('L' left, 'R' right), the mix slider at 0.4 before.
struct SideCase {
    const char* presses;
    POSE_BUTTON_TYPE side;
};

class SideButtonTest : public ::testing::TestWithParam<SideCase> {};

// Pressing the open side closes the menu and pressing the other side switches it. LRR therefore
// opens left, switches to right and closes.
TEST_P(SideButtonTest, OpensSwitchesAndClosesTheMenu) {
    PosingScene posing;
    posing.RunFrames(1);
    posing.mixSlider->SetValue(0.4f);
    for (const char* press = GetParam().presses; *press != '\0'; ++press) {
        if (*press == 'L') posing.posing->ChangePosePanelLeftButton();
        if (*press == 'R') posing.posing->ChangePosePanelRightButton();
    }

    const POSE_BUTTON_TYPE side = GetParam().side;
    EXPECT_EQ(posing.posing->pose_button, side);
    const bool open = side != POSE_BUTTON_TYPE::NONE;
    EXPECT_EQ(posing.poseMenu->activeSelf(), open);
    EXPECT_EQ(posing.hideButton->activeSelf(), !open);
    EXPECT_EQ(posing.viewerCamera->enabled(), !open);
    // Outside AR mode the pivot control stays off even when closing the menu turns the viewer
    // camera back on.
    EXPECT_FALSE(posing.arPivot->enabled());
    // Layout and slider are tied to an open side, so the closed cases end here.
    if (!open) return;

    const bool left = side == POSE_BUTTON_TYPE::LEFT_POSE_BUTTON;
    // Both anchors sit on one top corner, left for (0, 1) and right for (1, 1). The x offset
    // changes sign with the side, 195 or -195, so the menu lies the same distance inward from
    // either edge.
    const glm::vec2 anchor = left ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 1.0f);
    EXPECT_EQ(posing.poseMenuRect->anchorMin, anchor);
    EXPECT_EQ(posing.poseMenuRect->anchorMax, anchor);
    EXPECT_EQ(posing.poseMenuRect->anchoredPosition,
              left ? glm::vec2(195.0f, -287.9f) : glm::vec2(-195.0f, -287.9f));
    // The slider started at 0.4, so reaching 0 or 1 shows that opening a side previews that side's
    // pose alone.
    EXPECT_EQ(posing.mixSlider->value(), left ? 0.0f : 1.0f);
    // The camera area moves the opposite way from the menu: to x = 570 when the menu is on the
    // left and to -570 when it is on the right.
    EXPECT_EQ(posing.cameraArea->transform().localPosition(),
              left ? glm::vec3(570.0f, -450.0f, 0.0f) : glm::vec3(-570.0f, -450.0f, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Presses, SideButtonTest,
                         ::testing::Values(SideCase{"L", POSE_BUTTON_TYPE::LEFT_POSE_BUTTON},
                                           SideCase{"R", POSE_BUTTON_TYPE::RIGHT_POSE_BUTTON},
                                           SideCase{"LR", POSE_BUTTON_TYPE::RIGHT_POSE_BUTTON},
                                           SideCase{"RL", POSE_BUTTON_TYPE::LEFT_POSE_BUTTON},
                                           SideCase{"LL", POSE_BUTTON_TYPE::NONE},
                                           SideCase{"RR", POSE_BUTTON_TYPE::NONE},
                                           SideCase{"LRR", POSE_BUTTON_TYPE::NONE},
                                           SideCase{"RLL", POSE_BUTTON_TYPE::NONE}));

TEST(SideButtonTest, ClosingInARModeTurnsOnThePivotControl) {
    PosingScene posing;
    posing.arMode = true;
    posing.RunFrames(1);
    posing.posing->ChangePosePanelRightButton();
    // The second press on the same side closes the menu. In AR mode this hands control to the
    // pivot, and the viewer camera must stay off.
    posing.posing->ChangePosePanelRightButton();
    EXPECT_TRUE(posing.arPivot->enabled());
    EXPECT_FALSE(posing.viewerCamera->enabled());
}

TEST(SideButtonTest, ClosingFromCodeLeavesCameraAndHideButtonAlone) {
    PosingScene posing;
    posing.RunFrames(1);
    posing.posing->ChangePosePanelLeftButton();
    // Closes the menu without the side button's follow-up: after a second press the camera and
    // hide button would be back on, but here both stay off, so the caller has to restore them if
    // they are wanted.
    posing.posing->ChangePoseButtonTypeIsNone();
    EXPECT_EQ(posing.posing->pose_button, POSE_BUTTON_TYPE::NONE);
    EXPECT_FALSE(posing.poseMenu->activeSelf());
    EXPECT_FALSE(posing.viewerCamera->enabled());
    EXPECT_FALSE(posing.hideButton->activeSelf());
}

}  // namespace
}  // namespace kelvaro
