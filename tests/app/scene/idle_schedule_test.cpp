// A window that sleeps while its picture stands still, through the runtime without a window: how long it
// may sleep is the time to the next thing due (the next blink, the breathing's next step), nothing needs
// drawing in between, and a blink's frames do.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/face/auto_blink.h"
#include "app/face/breath_controller.h"
#include "app/scenario/control_reach.h"
#include "platform/ui/toggle.h"
#include "tests/app/scene/headless_app_test.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The window's longest sleep and its pace (apps/kelvaro).
constexpr double kLongestSleep = 0.25;

class IdleScheduleTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        StartApp();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 10; ++i) runtime->Step(kFrame);  // the built-in avatar arrives
        const GameObject* avatar = FindObjectNamed(runtime->scene(), "VRoid0");
        ASSERT_NE(avatar, nullptr);
        blink = avatar->GetComponent<AutoBlink>();
        breath = avatar->GetComponent<BreathController>();
        ASSERT_NE(blink, nullptr);
        ASSERT_NE(breath, nullptr);
    }

    void SetBreathing(bool on) {
        GameObject* toggle = FindObjectNamed(runtime->scene(), "BreathToggle");
        ASSERT_NE(toggle, nullptr);
        toggle->GetComponent<ui::Toggle>()->SetIsOn(on);
    }

    // Frames at 60 a second, drawing those that changed, until the hair has settled.
    void Settle() {
        for (int i = 0; i < 600; ++i) {
            runtime->Step(kFrame);
            if (runtime->NeedsDrawing()) {
                ASSERT_TRUE(runtime->Render());
            }
        }
    }

    struct Sleeping {
        int steps = 0;
        int drawn = 0;
        int drawnForBlinks = 0;  // while the eyes are (or have just been) closing
        int drawnForBreath = 0;  // the chest has bent since the last step
    };

    // Steps as the window does while left alone: from each due time to the next (no sooner than its
    // pace, no later than its longest sleep), drawing the frames that changed.
    Sleeping SleepFor(double seconds) {
        Sleeping run;
        const Transform* chest = nullptr;
        if (const GameObject* bone = breath->segments()[1].object.Get()) chest = &bone->transform();
        const double end = runtime->scene().time().time + seconds;
        while (runtime->scene().time().time < end) {
            const double wait = std::clamp(runtime->SecondsUntilDue(), double(kFrame), kLongestSleep);
            const bool blinking = blink->weight() != 0.0f;
            const glm::quat bend = chest != nullptr ? chest->localRotation() : glm::quat();
            runtime->Step(static_cast<float>(wait));
            ++run.steps;
            if (!runtime->NeedsDrawing()) continue;
            EXPECT_TRUE(runtime->Render());
            ++run.drawn;
            if (blinking || blink->weight() != 0.0f) {
                ++run.drawnForBlinks;
            } else if (chest != nullptr && chest->localRotation() != bend) {
                ++run.drawnForBreath;
            }
        }
        return run;
    }

    AutoBlink* blink = nullptr;
    BreathController* breath = nullptr;
};

TEST_F(IdleScheduleTest, StillTheWindowMaySleepUntilTheNextBlink) {
    SetBreathing(false);
    Settle();
    // Past a blink, and back to standing still.
    while (blink->weight() == 0.0f) runtime->Step(kFrame);
    while (blink->weight() != 0.0f) runtime->Step(kFrame);
    runtime->Step(kFrame);
    const double toBlink = blink->triggerSeconds() - blink->secondsSinceTrigger();
    EXPECT_NEAR(runtime->SecondsUntilDue(), toBlink, 0.021)
        << "the blink timer's next trigger, to a fixed step";
    EXPECT_GT(runtime->SecondsUntilDue(), 1.0) << "the next blink comes two seconds or more after the last";

    // Slept straight to it: nothing to draw on the way, the blink's frames on arrival.
    ASSERT_TRUE(runtime->Render());
    while (runtime->SecondsUntilDue() > kLongestSleep) {
        runtime->Step(static_cast<float>(kLongestSleep));
        EXPECT_FALSE(runtime->NeedsDrawing()) << "still, nothing is drawn";
        EXPECT_EQ(blink->weight(), 0.0f);
    }
    runtime->Step(static_cast<float>(runtime->SecondsUntilDue()));
    EXPECT_NE(blink->weight(), 0.0f) << "woken on time, the blink has begun";
    EXPECT_TRUE(runtime->NeedsDrawing());
}

TEST_F(IdleScheduleTest, LeftAloneItDrawsOnlyTheBlinksAndTheBreathsSteps) {
    for (const bool breathing : {false, true}) {
        SetBreathing(breathing);
        Settle();
        const Sleeping run = SleepFor(10.0);
        EXPECT_GT(run.drawnForBlinks, 0) << "breathing " << breathing;
        EXPECT_EQ(run.drawn, run.drawnForBlinks + run.drawnForBreath) << "breathing " << breathing;
        if (breathing) {
            EXPECT_GT(run.drawnForBreath, 0) << "the breath shows";
            EXPECT_GE(breath->steps(), 1) << "its steps are the pixels of this screen";
        } else {
            EXPECT_EQ(run.drawnForBreath, 0);
        }
        // At 60 steps a second ten seconds would take 600; sleeping, a few for each blink and breath step.
        EXPECT_LT(run.steps, 10 * 4 + 3 * run.drawn) << "breathing " << breathing;
    }
}

}  // namespace
}  // namespace kelvaro::testing
