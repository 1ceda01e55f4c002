// The interface's small behaviours: the pose buttons' automatic hide, the tablet layout, the show and hide
// switches and the fading notices.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <optional>

#include "app/ui/notice_tweens.h"
#include "app/ui/pose_button_auto_hide.h"
#include "app/ui/show_hide_switch.h"
#include "app/ui/tablet_layout.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void RunSeconds(Scene& scene, float seconds) {
    for (float t = 0.0f; t < seconds - kFrame * 0.5f; t += kFrame) scene.RunFrame(kFrame);
}

class AutoHideTest : public ::testing::Test {
protected:
    AutoHideTest() {
        hide = &scene.CreateObject("HiddenRangeButton")
                    .AddComponent<PoseButtonAutoHide>(PoseButtonAutoHide::Controls{
                        .leftPoseButton = left,
                        .rightPoseButton = right,
                        .showLicenseButtons = [this] { ++licenceShows; },
                        .keepShown = [this] { return menuOpen; },
                    });
    }

    bool PoseButtonsShown() const { return left.activeSelf() && right.activeSelf(); }

    Scene scene;
    GameObject& left = scene.CreateObject("LeftPoseButton");
    GameObject& right = scene.CreateObject("RightPoseButton");
    PoseButtonAutoHide* hide = nullptr;
    int licenceShows = 0;
    bool menuOpen = false;
};

// Idle for the limit before the slot is chosen: the hide comes kIdleLimit after it, used or not.
TEST_F(AutoHideTest, HidesSixSecondsAfterTheSlotIsChosenOnceIdleAndBringsTheLicenceButtonsBack) {
    RunSeconds(scene, 7.0f);
    EXPECT_TRUE(hide->isIdle());
    hide->ScheduleHide();
    RunSeconds(scene, 5.9f);
    EXPECT_TRUE(PoseButtonsShown());
    EXPECT_EQ(licenceShows, 0);
    RunSeconds(scene, 0.2f);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    EXPECT_EQ(licenceShows, 1);
}

// Chosen before the idle limit, and used again within it: the hide finds nothing idle, and no further hide
// follows until a slot is chosen again.
TEST_F(AutoHideTest, AHideThatFindsTheButtonsInUseLeavesThemAndSchedulesNothing) {
    RunSeconds(scene, 1.0f);
    hide->ScheduleHide();
    RunSeconds(scene, 3.0f);
    hide->ResetIdleTime();
    RunSeconds(scene, 3.2f);  // the scheduled hide ran at 6 s, 3 s after the last use
    EXPECT_TRUE(PoseButtonsShown());
    EXPECT_EQ(licenceShows, 0);
    EXPECT_FALSE(hide->IsInvoking("HideIfIdle"));
    RunSeconds(scene, 20.0f);
    EXPECT_TRUE(hide->isIdle()) << "idle, yet nothing hides them";
    EXPECT_TRUE(PoseButtonsShown());
}

TEST_F(AutoHideTest, ResettingTheIdleTimeSchedulesNothingAndIdleTimeStopsWhileHidden) {
    hide->ResetIdleTime();
    EXPECT_FALSE(hide->IsInvoking("HideIfIdle"));
    RunSeconds(scene, 2.0f);
    EXPECT_NEAR(hide->idleTime(), 2.0f, 1e-3f);
    hide->gameObject().SetActive(false);
    RunSeconds(scene, 10.0f);
    EXPECT_NEAR(hide->idleTime(), 2.0f, 1e-3f);
    EXPECT_FALSE(hide->isIdle());
}

TEST_F(AutoHideTest, AnOpenPoseMenuKeepsTheButtonsThatCloseIt) {
    RunSeconds(scene, 7.0f);
    menuOpen = true;
    hide->ScheduleHide();
    RunSeconds(scene, 6.1f);
    EXPECT_TRUE(PoseButtonsShown());
    EXPECT_EQ(licenceShows, 0);
}

TEST(TabletLayout, FourToThreeAndThreeToTwoScreensShrinkThePanelsAndPhonesAndLandscapeKeepThem) {
    struct Case {
        glm::vec2 screen;
        std::optional<TabletScales> expected;  // the table's sizes, before the canvas's own widening
    };
    const Case cases[] = {
        {{1536.0f, 2048.0f}, TabletScales{0.55f, 0.5f}},  // 4:3, r 1.33
        {{1000.0f, 1400.0f}, TabletScales{0.55f, 0.5f}},  // r 1.4 exactly: still the small one
        {{1200.0f, 1800.0f}, TabletScales{0.8f, 0.8f}},   // 3:2, r 1.5
        {{1000.0f, 1630.0f}, TabletScales{0.8f, 0.8f}},   // r 1.63 exactly
        {{1080.0f, 1920.0f}, std::nullopt},               // 16:9 phone, r 1.78
        {{1000.0f, 1640.0f}, std::nullopt},
        {{1920.0f, 1080.0f}, std::nullopt},  // landscape: the panels dock at the sides instead
    };
    for (const Case& c : cases) {
        const std::optional<TabletScales> scales = TabletScalesFor(c.screen);
        ASSERT_EQ(scales.has_value(), c.expected.has_value()) << c.screen.x << "x" << c.screen.y;
        if (!scales) continue;
        const float widening = (1920.0f / 1080.0f) / (c.screen.y / c.screen.x);
        EXPECT_NEAR(scales->optionList, c.expected->optionList * widening, 1e-4f) << c.screen.y;
        EXPECT_NEAR(scales->poseMenu, c.expected->poseMenu * widening, 1e-4f) << c.screen.y;
    }
}

TEST(TabletLayout, ScalesTheOptionListAndThePoseMenuUniformlyWhenItStarts) {
    Scene scene;
    auto element = [&](const char* name) -> ui::RectTransform& {
        return scene.CreateObject(name).AddComponent<ui::RectTransform>();
    };
    ui::RectTransform& options = element("OptionList");
    ui::RectTransform& menu = element("PoseMenu");
    scene.CreateObject("For_iPad_UIChange")
        .AddComponent<TabletLayout>(
            TabletLayout::Controls{options, menu, [] { return glm::vec2(1536.0f, 2048.0f); }});
    EXPECT_EQ(menu.transform().localScale(), glm::vec3(1.0f)) << "nothing before it starts";
    scene.RunFrame(kFrame);
    const float widening = (1920.0f / 1080.0f) / (2048.0f / 1536.0f);
    EXPECT_EQ(options.transform().localScale(), glm::vec3(0.55f * widening));
    EXPECT_EQ(menu.transform().localScale(), glm::vec3(0.5f * widening));
}

TEST(ShowHideSwitch, ShowsAHiddenTargetThenHidesIt) {
    Scene scene;
    GameObject& target = scene.CreateObject("Target");
    target.SetActive(false);
    auto& flip = scene.CreateObject("Switch").AddComponent<ShowHideSwitch>(target);
    flip.Flip();
    EXPECT_TRUE(target.activeSelf());
    EXPECT_TRUE(flip.isShown());
    flip.Flip();
    EXPECT_FALSE(target.activeSelf());
    EXPECT_FALSE(flip.isShown());
}

TEST(ShowTogether, CompanionsFollowTheElementInBothDirections) {
    Scene scene;
    GameObject& panel = scene.CreateObject("Panel");
    GameObject& backdrop = scene.CreateObject("Backdrop");
    GameObject& shade = scene.CreateObject("Shade");
    panel.SetActive(false);
    backdrop.SetActive(false);
    panel.AddComponent<ShowTogether>(std::vector<Ref<GameObject>>{backdrop, shade});
    EXPECT_TRUE(shade.activeSelf()) << "nothing happens while the element stays hidden";
    panel.SetActive(true);
    EXPECT_TRUE(backdrop.activeSelf());
    EXPECT_TRUE(shade.activeSelf());
    panel.SetActive(false);
    EXPECT_FALSE(backdrop.activeSelf());
    EXPECT_FALSE(shade.activeSelf());
}

TEST(FadeOutOnShow, ShownAgainItStartsFromFullOpacityAndFadesForAWholeFiveSeconds) {
    Scene scene;
    GameObject& note = scene.CreateObject("Note");
    note.SetActive(false);
    auto& group = note.AddComponent<ui::FadeGroup>();
    note.AddComponent<FadeOutOnShow>();
    note.SetActive(true);
    RunSeconds(scene, 3.0f);
    EXPECT_NEAR(group.alpha, 0.4f, 0.02f);
    note.SetActive(false);
    note.SetActive(true);
    EXPECT_EQ(group.alpha, 1.0f);
    RunSeconds(scene, 4.0f);
    EXPECT_NEAR(group.alpha, 0.2f, 0.02f) << "the earlier fade does not cut the new one short";
    RunSeconds(scene, 1.1f);
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST(NoticeFlash, FlashesOutOrInFromItsStartAndRestartsTheElementsMovement) {
    Scene scene;
    GameObject& notice = scene.CreateObject("Notice");
    notice.SetActive(false);
    auto& group = notice.AddComponent<ui::FadeGroup>();
    auto& flash = notice.AddComponent<NoticeFlash>(kFlashOut);
    scene.tweens().MoveTo(notice, {0.0f, 10.0f, 0.0f}, 1.0f, EaseType::Linear);
    RunSeconds(scene, 0.5f);
    flash.Play();
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(notice.transform().position().y, 0.0f) << "the movement went back to its start";
    // Five strokes of 0.14 s: eight frames in, nearly at the end of the first (down), sixteen frames in,
    // most of the way through the second (up).
    RunSeconds(scene, 8 * kFrame);
    EXPECT_NEAR(group.alpha, 0.05f, 0.01f);
    RunSeconds(scene, 8 * kFrame);
    EXPECT_NEAR(group.alpha, 0.9f, 0.01f);
    RunSeconds(scene, 0.5f);
    EXPECT_EQ(group.alpha, 0.0f);

    GameObject& highlight = scene.CreateObject("Highlight");
    auto& highlightGroup = highlight.AddComponent<ui::FadeGroup>();
    highlight.AddComponent<NoticeFlash>(kFlashIn).Play();
    EXPECT_EQ(highlightGroup.alpha, 0.3f);
    RunSeconds(scene, 0.7f);
    EXPECT_EQ(highlightGroup.alpha, 1.0f);
}

}  // namespace
}  // namespace kelvaro
