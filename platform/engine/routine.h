// Routines: work that runs across frames, written as C++20 coroutines.
//
//   Routine Blink(Face& face) {
//       face.SetWeight(100);
//       co_await WaitForSeconds(0.008f);
//       face.SetWeight(0);
//   }
//   component.StartRoutine(Blink(face));
//
// A routine starts inside StartRoutine and runs until its first co_await that suspends; the scene's
// RoutineScheduler (routine_scheduler.h) resumes it when what it waits for has happened:
//   WaitFrames(n)       in the routine pass n frames later (WaitFrames(1): the next frame); n <= 0: no wait;
//   WaitForSeconds(s)   in the routine pass of the first later frame whose time has reached start + s;
//   WaitEndOfFrame()    after this frame has been rendered (after the next one, if already at a frame's end);
//   WaitUntil(pred)     in the first routine pass in which pred() holds; no wait when it already holds;
//   another Routine     runs inside this one at once (it belongs to this one and stops with it); this
//                       one goes on as soon as it has finished;
//   a Task<T>           (task.h) in the first routine pass after its result is set; gives the result.
// An exception that leaves a nested routine comes out of the co_await in its caller; one that leaves the
// outermost routine ends it and goes to the log.
//
// A Routine owns its coroutine frame: one that is never started or awaited never runs and frees its
// frame when it goes out of scope. The awaitables here can only be awaited inside a Routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace kelvaro {

namespace detail {
struct RoutineEntry;
}

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // At the end of a nested routine its caller goes on at once; the outermost one stays suspended
    // there until the scheduler frees it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineEntry* entry = nullptr;  // the scheduler's record of the outermost routine
        std::coroutine_handle<> caller;         // the routine that awaits this one, when nested
        std::exception_ptr error;               // handed to the caller of a nested routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
    };

    // Awaiting a routine runs it inside the awaiting one.
    struct NestedAwaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Holds a coroutine frame.
    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Has run to its end (or holds nothing).
    bool done() const { return !handle_ || handle_.done(); }

    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// What a suspended routine waits for, as its awaitable states it; the scheduler turns it into a moment
// on the scene's clock.
struct RoutineWait {
    enum class Kind { Frames, Seconds, EndOfFrame, Condition };
    Kind kind = Kind::Frames;
    int frames = 0;
    float seconds = 0.0f;
    std::function<bool()> condition;

    static RoutineWait Frames(int count) { return {Kind::Frames, count, 0.0f, nullptr}; }
    static RoutineWait Seconds(float seconds) { return {Kind::Seconds, 0, seconds, nullptr}; }
    static RoutineWait EndOfFrame() { return {Kind::EndOfFrame, 0, 0.0f, nullptr}; }
    static RoutineWait Until(std::function<bool()> condition) {
        return {Kind::Condition, 0, 0.0f, std::move(condition)};
    }
};

namespace detail {
// Parks the routine whose innermost frame is `routine` until the wait is over (routine_scheduler.cpp).
void Suspend(Routine::Handle routine, RoutineWait wait);
}  // namespace detail

class WaitFrames {
public:
    explicit WaitFrames(int frames) : frames_(frames) {}
    bool await_ready() const noexcept { return frames_ <= 0; }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, RoutineWait::Frames(frames_));
    }
    void await_resume() const noexcept {}

private:
    int frames_;
};

class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, RoutineWait::Seconds(seconds_));
    }
    void await_resume() const noexcept {}

private:
    float seconds_;
};

class WaitEndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { detail::Suspend(routine, RoutineWait::EndOfFrame()); }
    void await_resume() const noexcept {}
};

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Routine::Handle routine) {
        detail::Suspend(routine, RoutineWait::Until(std::move(condition_)));
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

}  // namespace kelvaro
