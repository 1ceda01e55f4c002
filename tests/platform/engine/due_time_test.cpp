// When a scene next has something due, for a host that sleeps while nothing moves: each kind of wait gives
// its own time, the earliest wins, and a host stepping straight from due time to due time runs the same
// routine at the same times as one stepping every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/engine/engine_test_support.h"

namespace kelvaro {
namespace {

class Host : public Component {};

// A component with a timer of its own, due at a set time while it is enabled.
class Alarm : public Component {
public:
    explicit Alarm(double at) : at_(at) {}
    double NextDueTime() const override { return at_; }

private:
    double at_;
};

Routine WaitSeconds(float seconds) {
    co_await WaitForSeconds(seconds);
}
Routine WaitFrame() {
    co_await WaitFrames(1);
}
Routine WaitForever() {
    co_await WaitUntil([] { return false; });
}

TEST(NextDueTime, EachWaitGivesItsTimeAndTheEarliestWins) {
    const struct {
        const char* what;
        std::function<void(Scene&, Host&)> make;
        double due;  // seconds after now; kNeverDue: nothing
    } cases[] = {
        {"nothing waits", [](Scene&, Host&) {}, kNeverDue},
        {"a routine waits 0.5 s", [](Scene&, Host& h) { h.StartRoutine(WaitSeconds(0.5f)); }, 0.5},
        {"a routine waits a frame", [](Scene&, Host& h) { h.StartRoutine(WaitFrame()); }, 0.0},
        {"a routine waits on a condition", [](Scene&, Host& h) { h.StartRoutine(WaitForever()); },
         kConditionCheckSeconds},
        {"a delayed call in 0.3 s", [](Scene&, Host& h) { h.Invoke("later", 0.3f, [] {}); }, 0.3},
        {"a tween moves",
         [](Scene& s, Host& h) {
             s.tweens().TweenFloat(
                 h, [] { return 0.0f; }, [](float) {}, 1.0f, 2.0f, {});
         },
         0.0},
        {"a component's own timer",
         [](Scene& s, Host& h) { h.gameObject().AddComponent<Alarm>(s.time().time + 0.7); },
         0.0},  // not started yet: its Start is due at the next frame
        {"the earliest of several",
         [](Scene&, Host& h) {
             h.StartRoutine(WaitSeconds(0.9f));
             h.Invoke("soon", 0.2f, [] {});
             h.Invoke("late", 0.6f, [] {});
         },
         0.2},
    };
    for (const auto& c : cases) {
        Scene scene;
        Host& host = scene.CreateObject("Host").AddComponent<Host>();
        scene.RunFrame(0.1f);
        c.make(scene, host);
        const double due = scene.NextDueTime();
        if (c.due == kNeverDue) {
            EXPECT_EQ(due, kNeverDue) << c.what;
        } else {
            EXPECT_NEAR(due - scene.time().time, c.due, 1e-6) << c.what;
        }
    }
}

TEST(NextDueTime, AComponentsOwnTimerCountsOnlyWhileItIsStartedAndEnabled) {
    Scene scene;
    GameObject& object = scene.CreateObject("Alarmed");
    Alarm& alarm = object.AddComponent<Alarm>(2.5);
    EXPECT_EQ(scene.NextDueTime(), scene.time().time) << "its Start is due";
    scene.RunFrame(0.1f);
    EXPECT_DOUBLE_EQ(scene.NextDueTime(), 2.5);
    alarm.SetEnabled(false);
    EXPECT_EQ(scene.NextDueTime(), kNeverDue);
    alarm.SetEnabled(true);
    object.SetActive(false);
    EXPECT_EQ(scene.NextDueTime(), kNeverDue);
}

TEST(NextDueTime, SteppingFromDueTimeToDueTimeRunsARoutineAsEveryFrameDoes) {
    // A routine that notes the time after each of its waits.
    const auto run = [](bool sleeping) {
        Scene scene;
        Host& host = scene.CreateObject("Host").AddComponent<Host>();
        std::vector<double> times;
        host.StartRoutine([](Scene& s, std::vector<double>& out) -> Routine {
            for (const float wait : {0.5f, 0.008f, 1.25f, 0.3f}) {
                co_await WaitForSeconds(wait);
                out.push_back(s.time().time);
            }
        }(scene, times));
        int frames = 0;
        while (times.size() < 4 && frames < 5000) {
            const double due = scene.NextDueTime();
            scene.RunFrame(sleeping ? static_cast<float>(std::max(due - scene.time().time, 1e-3)) : 0.001f);
            ++frames;
        }
        return std::make_pair(times, frames);
    };
    const auto [everyFrame, manyFrames] = run(false);
    const auto [sleeping, fewFrames] = run(true);
    ASSERT_EQ(sleeping.size(), 4u);
    ASSERT_EQ(everyFrame.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(sleeping[i], everyFrame[i], 1e-3) << "wait " << i;
    EXPECT_LE(fewFrames, 5) << "one frame a wait (and the first), against " << manyFrames;
}

}  // namespace
}  // namespace kelvaro
