// Routines: when they run and resume, nesting, tasks, errors, and how they stop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/task.h"
#include "tests/platform/engine/engine_test_support.h"
#include "tests/support/log_capture.h"

namespace kelvaro {
namespace {

using ::testing::ElementsAre;
using testing::EventLog;
using ::testing::HasSubstr;

constexpr float kFrame = 1.0f / 60.0f;

// A plain owner for routines, with no behaviour of its own.
class Host : public Component {};

// Counts the live coroutine frames that hold one.
struct FrameGuard {
    // A guard that is a local variable of a coroutine lives in its frame, so the count falls when
    // the frame is freed, whether the routine finished or was stopped. Copying is ruled out
    // because a copy would count down without having counted up.
    explicit FrameGuard(int& live) : live_(live) { ++live_; }
    ~FrameGuard() { --live_; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    int& live_;
};

// Frame numbers start at 0 before the first RunFrame, so events written straight after a start in
// a new scene end in @0.
std::string At(const Scene& scene, const std::string& event) {
    return event + "@" + std::to_string(scene.time().frameCount);
}

class Routines : public ::testing::Test {
public:  // the stop cases below reach in
    // Held by pointer so that a stop case can destroy the scene during a test. The object and host
    // references dangle after that and must not be used.
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    GameObject& object = scene->CreateObject("Owner");
    Host& host = object.AddComponent<Host>();
    EventLog log;

protected:
    void Run(int frames, float deltaTime = kFrame) { testing::RunFrames(*scene, frames, deltaTime); }
};

// The references are stored in the coroutine frame as references, so the scene and the log have to
// outlive the routine.
Routine Steps(Scene& scene, EventLog& log) {
    log.push_back(At(scene, "first"));
    co_await WaitFrames(0);  // no wait
    log.push_back(At(scene, "second"));
    co_await WaitFrames(1);
    log.push_back(At(scene, "third"));
}

// StartRoutine runs the body itself, past the wait of zero frames, and returns at WaitFrames(1).
// The handle counts as running until the body has ended.
TEST_F(Routines, RunAtOnceUpToTheirFirstSuspension) {
    Run(1);
    const RoutineHandle handle = host.StartRoutine(Steps(*scene, log));
    EXPECT_THAT(log, ElementsAre("first@1", "second@1"));
    EXPECT_TRUE(scene->routines().IsRunning(handle));
    Run(1);
    EXPECT_THAT(log, ElementsAre("first@1", "second@1", "third@2"));
    EXPECT_FALSE(scene->routines().IsRunning(handle));
}

// The wait is taken by value and so lives in the coroutine frame. The output stays untouched until
// the routine resumes, which lets a caller tell "still waiting" from a frame number.
template <class Wait>
Routine AwaitThenRecord(Wait wait, const Scene& scene, std::int64_t& resumedIn) {
    co_await wait;
    resumedIn = scene.time().frameCount;
}

// One kind of wait at one frame rate. The start function hides the type of the wait, and
// framesWaited counts the frames from the one that starts the routine to the one that resumes it.
struct WaitCase {
    const char* name;
    float framesPerSecond;
    std::function<Routine(const Scene&, std::int64_t&)> start;
    int framesWaited;
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

// Runs an action in its first Update, as the application's components start their routines.
class StartsInUpdate : public Component {
public:
    std::function<void()> action;

protected:
    void Update() override {
        // The action is cleared before it runs, so later updates do not start the routine again.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_P(RoutineWaits, ResumeOnTheFirstLaterFrameAfterTheWait) {
    const WaitCase& c = GetParam();
    const float frame = 1.0f / c.framesPerSecond;
    std::int64_t resumedIn = -1;
    auto& starter = object.AddComponent<StartsInUpdate>();
    starter.action = [&] { starter.StartRoutine(c.start(*scene, resumedIn)); };
    // The routine starts in the Update of frame 1, and that frame's routine pass must not resume
    // it. HalfSecondAt60 waits 30 frames: nothing has happened by the end of frame 30, and it
    // resumes in frame 31.
    Run(c.framesWaited, frame);  // started in frame 1, before its routine pass
    EXPECT_EQ(resumedIn, -1);
    Run(1, frame);
    EXPECT_EQ(resumedIn, 1 + c.framesWaited);
}

// Turns waits of different types into one function type for the table. The lambda keeps its own
// copy and passes a copy to each routine it starts.
template <class Wait>
std::function<Routine(const Scene&, std::int64_t&)> Awaiting(Wait wait) {
    return [wait](const Scene& scene, std::int64_t& resumedIn) {
        return AwaitThenRecord(wait, scene, resumedIn);
    };
}

// Times round up to whole frames: 0.1 s at 144 frames per second is 14.4 frames, so 15. A wait of
// zero seconds still takes one frame. TenStepsOfATenth guards against rounding, since 0.1 is not
// exact in binary and ten steps must still make one second.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaits,
    ::testing::Values(WaitCase{"BlinkStepAt60", 60, Awaiting(WaitForSeconds(0.008f)), 1},
                      WaitCase{"ZeroSecondsAt60", 60, Awaiting(WaitForSeconds(0.0f)), 1},
                      WaitCase{"HalfSecondAt60", 60, Awaiting(WaitForSeconds(0.5f)), 30},
                      WaitCase{"TenthAt144", 144, Awaiting(WaitForSeconds(0.1f)), 15},
                      WaitCase{"TenStepsOfATenth", 10, Awaiting(WaitForSeconds(1.0f)), 10},
                      WaitCase{"BlinkStepAt1", 1, Awaiting(WaitForSeconds(0.008f)), 1},
                      WaitCase{"OneFrame", 60, Awaiting(WaitFrames(1)), 1},
                      WaitCase{"ThreeFrames", 30, Awaiting(WaitFrames(3)), 3}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

Routine TwoFrameEnds(Scene& scene, EventLog& log) {
    co_await WaitEndOfFrame();
    log.push_back(At(scene, "end"));
    co_await WaitEndOfFrame();  // already at a frame's end: the next frame's
    log.push_back(At(scene, "end"));
}

// Started between frames 1 and 2, the routine passes one frame end in frame 2 and the other in
// frame 3, each after that frame's rendering. Frame 4 only renders because the routine is over.
TEST_F(Routines, EndOfFrameResumesAfterRendering) {
    const StageHandle render =
        scene->AddStageCallback(FrameStage::Render, [&] { log.push_back(At(*scene, "render")); });
    Run(1);
    log.clear();
    host.StartRoutine(TwoFrameEnds(*scene, log));
    Run(3);
    EXPECT_THAT(log, ElementsAre("render@2", "end@2", "render@3", "end@3", "render@4"));
}

TEST_F(Routines, WaitUntilResumesInTheFirstPassWhereItsConditionHolds) {
    bool ready = true;
    std::int64_t resumedIn = -1;
    // The condition is checked at once, so the routine ends inside StartRoutine while the frame
    // count is still 0.
    host.StartRoutine(AwaitThenRecord(WaitUntil([&] { return ready; }), *scene, resumedIn));
    EXPECT_EQ(resumedIn, 0);  // held already: no wait at all

    ready = false;
    host.StartRoutine(AwaitThenRecord(WaitUntil([&] { return ready; }), *scene, resumedIn));
    Run(2);
    EXPECT_EQ(resumedIn, 0);
    // The condition captured ready by reference, so the waiting routine sees the change in the
    // next pass, that of frame 3.
    ready = true;
    Run(1);
    EXPECT_EQ(resumedIn, 3);
}

Routine Inner(Scene& scene, EventLog& log) {
    log.push_back(At(scene, "inner starts"));
    co_await WaitFrames(2);
    log.push_back(At(scene, "inner ends"));
}

Routine Outer(Scene& scene, EventLog& log) {
    log.push_back(At(scene, "outer starts"));
    // Awaiting a routine runs it at once up to its first wait and suspends the caller until it has
    // ended.
    co_await Inner(scene, log);
    log.push_back(At(scene, "outer goes on"));
    co_await WaitFrames(1);
    log.push_back(At(scene, "outer ends"));
}

// The inner routine ends in frame 2 and its caller goes on in the same pass, so handing back costs
// no frame. The caller's own wait then ends in frame 3.
TEST_F(Routines, ANestedRoutineRunsAtOnceAndItsCallerGoesOnWhenItEnds) {
    host.StartRoutine(Outer(*scene, log));
    EXPECT_THAT(log, ElementsAre("outer starts@0", "inner starts@0"));
    Run(3);
    EXPECT_THAT(log, ElementsAre("outer starts@0", "inner starts@0", "inner ends@2", "outer goes on@2",
                                 "outer ends@3"));
}

// Waiting first makes the exception arise in a later routine pass rather than inside StartRoutine.
Routine Throws(const char* what) {
    co_await WaitFrames(1);
    throw std::runtime_error(what);
}

Routine CatchesFromNested(EventLog& log) {
    try {
        co_await Throws("inner failure");
    } catch (const std::runtime_error& e) {
        log.push_back(std::string("caught ") + e.what());
    }
}

TEST_F(Routines, ExceptionsReachTheCallerOrEndTheRoutineWithALogMessage) {
    testing::LogCapture capture({LogLevel::Warning, LogLevel::Error});
    host.StartRoutine(CatchesFromNested(log));
    const RoutineHandle uncaught = host.StartRoutine(Throws("outer failure"));
    Run(1);
    EXPECT_THAT(log, ElementsAre("caught inner failure"));
    EXPECT_FALSE(scene->routines().IsRunning(uncaught));
    // Exactly one message: the exception that the awaiting routine caught is not logged.
    EXPECT_THAT(capture.messages, ElementsAre(HasSubstr("outer failure")));
}

Routine AwaitsTask(Scene& scene, Task<int> task, EventLog& log) {
    const int value = co_await task;
    log.push_back(At(scene, "got " + std::to_string(value)));
}

// Awaiting a task throws TaskAbandoned when no result can come any more. The first log line would
// reveal an await that returned normally.
Routine AwaitsAbandonedTask(Task<> task, EventLog& log) {
    try {
        co_await task;
        log.push_back("no failure");
    } catch (const TaskAbandoned&) {
        log.push_back("abandoned");
    }
}

TEST_F(Routines, ATaskResumesItsRoutineInTheRoutinePassAfterItsResult) {
    TaskSource<int> source;
    host.StartRoutine(AwaitsTask(*scene, source.task(), log));
    Run(2);
    EXPECT_FALSE(source.task().IsDone());
    // Setting the result just stores it. The routine goes on in the next routine pass, frame 3, so
    // the code that produces a result is not interrupted by the code that waits for it.
    source.SetResult(42);
    EXPECT_THAT(log, ::testing::IsEmpty());  // never resumed from inside the producer
    Run(1);
    EXPECT_THAT(log, ElementsAre("got 42@3"));
}

TEST_F(Routines, AnAbandonedTaskFailsItsAwaitingRoutine) {
    auto source = std::make_unique<TaskSource<>>();
    host.StartRoutine(AwaitsAbandonedTask(source->task(), log));
    host.StartRoutine(AwaitsAbandonedTask(Task<>(), log));  // an empty task: at once
    EXPECT_THAT(log, ElementsAre("abandoned"));
    // Destroying the source without a result abandons the task; the waiting routine learns of it
    // in the next pass.
    source.reset();
    Run(1);
    EXPECT_THAT(log, ElementsAre("abandoned", "abandoned"));
}

TEST(Task, CompletesOnceAndKeepsItsResult) {
    testing::LogCapture capture({LogLevel::Warning, LogLevel::Error});
    TaskSource<std::string> source;
    // Taken before the result exists, yet it reports the result later, so task and source share
    // their state.
    const Task<std::string> task = source.task();
    source.SetResult("avatar");
    // A second result is dropped with a log message, and the first one stays.
    source.SetResult("another");
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.result(), "avatar");
    EXPECT_THAT(capture.messages, ElementsAre(HasSubstr("twice")));
}

Routine HoldsAFrameWhileWaiting(int& live) {
    FrameGuard guard(live);
    // Ten frames are long enough for the stop cases to catch both routines still waiting after one
    // frame.
    co_await WaitFrames(10);
}

// Two frames while it waits: its own and a nested one.
Routine HoldsFrames(int& live, bool& continued) {
    FrameGuard guard(live);
    co_await HoldsAFrameWhileWaiting(live);
    // Reached only if the nested routine ended and this one was resumed.
    continued = true;
}

// One way to stop a routine. The function gets the whole fixture, since some ways act on the host
// and others on the object or the scene.
struct StopCase {
    const char* name;
    std::function<void(Routines& fixture, RoutineHandle handle)> stop;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class StoppingRoutines : public Routines, public ::testing::WithParamInterface<StopCase> {};

// The guards show that both frames, the routine's and the nested one's, are freed inside the
// stopping call: live falls from 2 to 0 before another frame runs.
TEST_P(StoppingRoutines, FreeAllTheirFramesAtOnceAndNeverResume) {
    int live = 0;
    bool continued = false;
    const RoutineHandle handle = host.StartRoutine(HoldsFrames(live, continued));
    Run(1);
    ASSERT_EQ(live, 2);

    GetParam().stop(*this, handle);
    EXPECT_EQ(live, 0);
    // The SceneDestroyed case leaves no scene to ask or run. For the others, 20 frames go well
    // past the wait of 10, so a routine that was still alive would have set continued.
    if (scene) {
        EXPECT_FALSE(scene->routines().IsRunning(handle));
        Run(20);
    }
    EXPECT_FALSE(continued);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StoppingRoutines,
    ::testing::Values(
        StopCase{"StopRoutine", [](Routines& f, RoutineHandle h) { f.host.StopRoutine(h); }},
        StopCase{"StopAllRoutines", [](Routines& f, RoutineHandle) { f.host.StopAllRoutines(); }},
        StopCase{"ObjectHidden", [](Routines& f, RoutineHandle) { f.object.SetActive(false); }},
        StopCase{"ObjectMovedUnderAHiddenParent",
                 [](Routines& f, RoutineHandle) {
                     // The object's own active flag stays on. It becomes hidden through its new
                     // parent, which has to stop routines just as hiding it directly does.
                     GameObject& hidden = f.scene->CreateObject("Hidden");
                     hidden.SetActive(false);
                     f.object.SetParent(&hidden);
                 }},
        StopCase{"ObjectDestroyed", [](Routines& f, RoutineHandle) { f.scene->Destroy(f.object); }},
        StopCase{"ComponentDestroyed", [](Routines& f, RoutineHandle) { f.scene->Destroy(f.host); }},
        StopCase{"SceneDestroyed", [](Routines& f, RoutineHandle) { f.scene.reset(); }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(Routines, FinishedRoutinesFreeTheirFrames) {
    int live = 0;
    bool continued = false;
    host.StartRoutine(HoldsFrames(live, continued));
    // Started in frame 0, the nested wait ends in frame 10, and the outer routine finishes in that
    // same pass.
    Run(10);
    EXPECT_TRUE(continued);
    EXPECT_EQ(live, 0);
}

TEST_F(Routines, KeepRunningWhileTheirComponentIsDisabled) {
    int live = 0;
    bool continued = false;
    host.StartRoutine(HoldsFrames(live, continued));
    // Disabling the component, unlike hiding its object, does not stop its routines.
    host.SetEnabled(false);
    Run(10);
    EXPECT_TRUE(continued);
}

// The routine destroys the owner it is running on. Its frame cannot be freed while its code
// executes, so it is stopped at the next co_await and the last line is not reached.
Routine DestroysItsOwnObject(Scene& scene, GameObject& self, EventLog& log) {
    scene.Destroy(self);
    log.push_back("runs on to its next wait");
    co_await WaitFrames(1);
    log.push_back("resumed");
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    host.StartRoutine(DestroysItsOwnObject(*scene, object, log));
    Run(3);
    EXPECT_THAT(log, ElementsAre("runs on to its next wait"));
}

TEST_F(Routines, AreRefusedOnAHiddenObject) {
    testing::LogCapture capture({LogLevel::Warning, LogLevel::Error});
    object.SetActive(false);
    const RoutineHandle handle = host.StartRoutine(Steps(*scene, log));
    // The refusal gives an empty handle, and the body does not run at all: otherwise "first" would
    // already be in the log, as it is written before any wait.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.empty());
    EXPECT_THAT(capture.messages, ElementsAre(HasSubstr("hidden")));
}

}  // namespace
}  // namespace kelvaro
