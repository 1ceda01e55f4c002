// The application tells when its picture stands still: once the built-in avatar has settled (breathing off),
// frames that change nothing need no drawing, and a touch on a control or on the stage needs one again, until
// drawn. The avatar settles under frames of scattered lengths too, as a window's come.
#include <gtest/gtest.h>

#include "app/scenario/control_reach.h"
#include "platform/ui/toggle.h"
#include "tests/app/scene/headless_app_test.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StillPictureTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        StartApp();
        if (HasFatalFailure()) return;
        // Breathing moves the avatar on every frame; these pictures are of an avatar standing still.
        GameObject* breathing = FindObjectNamed(runtime->scene(), "BreathToggle");
        ASSERT_NE(breathing, nullptr);
        breathing->GetComponent<ui::Toggle>()->SetIsOn(false);
    }

    // Steps frames as the window does, drawing those that changed, until one needs no drawing; false
    // when none comes within `frames`.
    bool StepUntilStill(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(kFrame);
            if (!runtime->NeedsDrawing()) return true;
            if (!runtime->Render()) return false;
        }
        return false;
    }

    glm::vec2 CentreOf(const char* name) const {
        const GameObject* object = FindObjectNamed(runtime->scene(), name);
        return object != nullptr ? ScreenCentre(*object).value_or(glm::vec2(-1.0f)) : glm::vec2(-1.0f);
    }
};

TEST_F(StillPictureTest, TheAvatarSettlesUnderFramesOfScatteredLengths) {
    GameObject* blinking = FindObjectNamed(runtime->scene(), "AutoBlinkToggle");
    ASSERT_NE(blinking, nullptr);
    blinking->GetComponent<ui::Toggle>()->SetIsOn(false);
    unsigned scatter = 12345;
    const auto step = [&] {
        scatter = scatter * 1664525u + 1013904223u;
        runtime->Step(0.014f + 0.006f * float(scatter >> 8) / float(1u << 24));
    };
    for (int i = 0; i < 1200; ++i) step();
    ASSERT_TRUE(runtime->Render());
    int changed = 0;
    for (int i = 0; i < 60; ++i) {
        step();
        if (!runtime->NeedsDrawing()) continue;
        ++changed;
        ASSERT_TRUE(runtime->Render());
    }
    EXPECT_EQ(changed, 0) << "the hair keeps moving";
}

TEST_F(StillPictureTest, PressedButtonIsDrawnOnceAndAHeldStillPressNeedsNothingMore) {
    ASSERT_TRUE(StepUntilStill(1200)) << "the picture never stood still";
    const glm::vec2 button = CentreOf("LoadButton1");
    runtime->input().Queue(MouseButton{.down = true, .position = button});
    runtime->Step(kFrame);
    EXPECT_TRUE(runtime->NeedsDrawing()) << "the pressed button darkens";
    runtime->Step(kFrame);
    EXPECT_TRUE(runtime->NeedsDrawing()) << "a frame left undrawn stays to be drawn";
    ASSERT_TRUE(runtime->Render());
    runtime->Step(kFrame);
    EXPECT_FALSE(runtime->NeedsDrawing()) << "held still, nothing changes";
}

TEST_F(StillPictureTest, DragOnTheStageTurnsTheCameraAndNeedsDrawing) {
    ASSERT_TRUE(StepUntilStill(1200)) << "the picture never stood still";
    const glm::vec2 stage(135.0f, 240.0f);
    runtime->input().Queue(MouseButton{.down = true, .position = stage});
    runtime->Step(kFrame);
    ASSERT_TRUE(runtime->Render());
    runtime->input().Queue(MouseMove{.position = stage + glm::vec2(40.0f, 0.0f)});
    runtime->Step(kFrame);
    EXPECT_TRUE(runtime->NeedsDrawing()) << "the camera turned";
}

}  // namespace
}  // namespace kelvaro::testing
