// Named delayed calls (Invoke).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/engine/engine_test_support.h"

namespace kelvaro {
namespace {

using ::testing::ElementsAre;
using testing::EventLog;

// Adds nothing to Component; it just gives the delayed calls an owner.
class Host : public Component {};

class DelayedCallsTest : public ::testing::Test {
protected:
    // The declaration order matters: object is created from scene and host from object, and
    // members are initialised from top to bottom.
    Scene scene;
    GameObject& object = scene.CreateObject("Owner");
    Host& host = object.AddComponent<Host>();
    EventLog log;

    // The frame number is read when the call runs, not when it is scheduled. The event text is
    // captured by value because the parameter is gone by then.
    std::function<void()> Writes(std::string event) {
        return [this, event] { log.push_back(event + "@" + std::to_string(scene.time().frameCount)); };
    }
    // Half a second is exact in binary, so due times fall precisely on frames: a delay of 6 s is
    // due in frame 12.
    void Run(int frames) { testing::RunFrames(scene, frames, 0.5f); }
};

TEST_F(DelayedCallsTest, RunOnceOnTheFirstFrameAfterTheirDelay) {
    host.Invoke("HiddenUI", 6.0f, Writes("HiddenUI"));
    // A delay of zero still waits for the next frame instead of running inside Invoke.
    host.Invoke("Soon", 0.0f, Writes("Soon"));
    EXPECT_TRUE(host.IsInvoking("HiddenUI"));
    Run(11);
    EXPECT_THAT(log, ElementsAre("Soon@1"));
    Run(1);
    EXPECT_THAT(log, ElementsAre("Soon@1", "HiddenUI@12"));
    EXPECT_FALSE(host.IsInvoking("HiddenUI"));
    Run(20);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DelayedCallsTest, ANameHasOnePendingCallAndTheLatestWins) {
    host.Invoke("HiddenUI", 1.0f, Writes("first"));
    Run(1);
    // The first call was due at 1 s, in frame 2. Replacing it at 0.5 s moves the due time to 1.5
    // s, frame 3, and the first action is dropped.
    host.Invoke("HiddenUI", 1.0f, Writes("second"));
    Run(4);
    EXPECT_THAT(log, ElementsAre("second@3"));
}

TEST_F(DelayedCallsTest, CallsDueInOneFrameRunInTheOrderOfTheirDueTime) {
    // Both are due within the first half second and the later one is scheduled first, so the order
    // of scheduling would give the wrong result.
    host.Invoke("Late", 0.4f, Writes("Late"));
    host.Invoke("Early", 0.1f, Writes("Early"));
    Run(1);
    EXPECT_THAT(log, ElementsAre("Early@1", "Late@1"));
}

TEST_F(DelayedCallsTest, CancelStopsPendingCalls) {
    Host& other = object.AddComponent<Host>();
    host.Invoke("A", 1.0f, Writes("A"));
    host.Invoke("B", 1.0f, Writes("B"));
    other.Invoke("A", 1.0f, Writes("other A"));
    host.CancelInvoke("A");
    EXPECT_FALSE(host.IsInvoking("A"));
    EXPECT_TRUE(other.IsInvoking("A"));  // names belong to their component
    Run(3);
    EXPECT_THAT(log, ElementsAre("B@2", "other A@2"));

    host.Invoke("A", 1.0f, Writes("A"));
    host.Invoke("B", 1.0f, Writes("B"));
    // Without a name, every pending call of this component is cancelled.
    host.CancelInvoke();
    Run(3);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DelayedCallsTest, RunWhileTheComponentIsDisabledOrHiddenButNotAfterItIsDestroyed) {
    host.Invoke("WhileHidden", 0.5f, Writes("WhileHidden"));
    host.SetEnabled(false);
    object.SetActive(false);
    Run(1);
    EXPECT_THAT(log, ElementsAre("WhileHidden@1"));

    host.Invoke("AfterDestroy", 0.5f, Writes("AfterDestroy"));
    // The call would be due in the next frame; destroying its owner drops it.
    scene.Destroy(object);
    Run(3);
    EXPECT_THAT(log, ElementsAre("WhileHidden@1"));
}

TEST_F(DelayedCallsTest, ACallMayScheduleItsOwnNameAgain) {
    // A std::function is needed because the lambda passes itself on by name. It is captured by
    // reference, so it has to outlive the frames that run it.
    std::function<void()> tick = [&] {
        log.push_back("tick@" + std::to_string(scene.time().frameCount));
        // The name must be free again while its own call runs, or the new call would be lost. The
        // third entry ends the chain, although five frames run.
        if (log.size() < 3) host.Invoke("Tick", 0.5f, tick);
    };
    host.Invoke("Tick", 0.5f, tick);
    Run(5);
    EXPECT_THAT(log, ElementsAre("tick@1", "tick@2", "tick@3"));
}

}  // namespace
}  // namespace kelvaro
