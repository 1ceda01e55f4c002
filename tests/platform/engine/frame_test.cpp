// The order of the frame's passes, and the fixed step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/engine/engine_test_support.h"

namespace kelvaro {
namespace {

using ::testing::ElementsAre;
using testing::EventLog;
using testing::LoggingComponent;

// On its first frame, in Update: starts a routine that waits one frame, then one frame's end; schedules
// a delayed call and a tween that are due in the next frame.
class Orchestra : public LoggingComponent {
public:
    using LoggingComponent::LoggingComponent;
    EventLog* events = nullptr;
    float value = 0.0f;

protected:
    void Update() override {
        LoggingComponent::Update();
        if (begun_) return;
        begun_ = true;
        StartRoutine(Play());
        Invoke("Call", 0.0f, [this] { Write("DelayedCall"); });
        scene().tweens().TweenFloat(
            *this, [this] { return value; },
            [this](float v) {
                value = v;
                Write("Tween");
            },
            1.0f, 1.0f, EaseType::Linear);
    }

private:
    Routine Play() {
        co_await WaitFrames(1);
        Write("Routine");
        co_await WaitEndOfFrame();
        Write("EndOfFrame");
    }
    bool begun_ = false;
};

TEST(Frame, PassesRunInTheirDocumentedOrder) {
    EventLog log;  // declared first: the scene's components write to it until the scene is gone
    Scene scene;
    scene.CreateObject("O").AddComponent<Orchestra>(log);
    const StageHandle animation =
        scene.AddStageCallback(FrameStage::Animation, [&] { log.push_back("Animation"); });
    const StageHandle render = scene.AddStageCallback(FrameStage::Render, [&] { log.push_back("Render"); });
    scene.RunFrame(0.01f);
    log.clear();

    scene.RunFrame(0.01f);
    EXPECT_THAT(log, ElementsAre("O.FixedUpdate", "O.Update", "O.Routine", "O.DelayedCall", "Animation",
                                 "O.LateUpdate", "O.Tween", "Render", "O.EndOfFrame"));
}

struct FixedStepCase {
    int framesPerSecond;
};

class FixedStep : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStep, RunsFiftyTimesPerSimulatedSecond) {
    EventLog log;  // declared first: the scene's components write to it until the scene is gone
    Scene scene;
    scene.CreateObject("A").AddComponent<LoggingComponent>(log);
    const int fps = GetParam().framesPerSecond;
    for (int second = 1; second <= 3; ++second) {
        testing::RunFrames(scene, fps, 1.0f / static_cast<float>(fps));
        EXPECT_EQ(std::count(log.begin(), log.end(), "A.FixedUpdate"), 50 * second)
            << "after " << second << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FixedStep,
                         ::testing::Values(FixedStepCase{30}, FixedStepCase{60}, FixedStepCase{144},
                                           FixedStepCase{1}));

}  // namespace
}  // namespace kelvaro
