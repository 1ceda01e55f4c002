// Asynchronous results on the main thread.
//
// A producer (a loader that spreads its work over frames, an album or share commit) keeps a
// TaskSource<T> and sets its result once; consumers hold the Task<T> it hands out and either ask
// IsDone() / result(), or co_await it inside a Routine, which then resumes in the first routine pass
// after the result is set and receives a copy of it (nothing for Task<void>).
//
// Failures travel inside T (a result type with an error). A source destroyed without a result abandons
// its task: awaiting an abandoned (or empty) task throws TaskAbandoned from the co_await, which ends the
// routine with a log message unless it catches it.
// Main thread only; nothing here is locked or resumed from another thread.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/engine/log.h"
#include "platform/engine/routine.h"

namespace kelvaro {

class TaskAbandoned : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
struct TaskState {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> result;
    bool abandoned = false;
};
}  // namespace detail

template <class T = void>
class TaskSource;

template <class T = void>
class Task {
public:
    // An empty task, never done; awaiting it throws TaskAbandoned.
    Task() = default;

    bool IsDone() const { return state_ && state_->result.has_value(); }
    // Its source is gone without a result, or it never had one.
    bool IsAbandoned() const { return !state_ || state_->abandoned; }

    // The result; only once IsDone().
    template <class U = T>
    requires(!std::is_void_v<U>) const U& result() const { return *state_->result; }

    bool await_ready() const noexcept { return IsDone() || IsAbandoned(); }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine,
                        RoutineWait::Until([state = state_] { return state->result || state->abandoned; }));
    }
    T await_resume() const {
        if (!IsDone()) throw TaskAbandoned("awaited a task whose producer gave up without a result");
        if constexpr (!std::is_void_v<T>) return *state_->result;
    }

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
class TaskSource {
public:
    TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    TaskSource(TaskSource&& other) noexcept = default;
    TaskSource& operator=(TaskSource&& other) noexcept {
        if (this != &other) {
            Abandon();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    TaskSource(const TaskSource&) = delete;
    TaskSource& operator=(const TaskSource&) = delete;
    ~TaskSource() { Abandon(); }

    Task<T> task() const { return Task<T>(state_); }

    // Completes the task: SetResult(value), or SetResult() for Task<void>. A task completes once.
    template <class... Args>
    void SetResult(Args&&... args) {
        if (!state_ || state_->result) {
            LogError("a task's result was set twice, or on a moved-from source; the new result is dropped");
            return;
        }
        state_->result.emplace(std::forward<Args>(args)...);
    }

private:
    void Abandon() {
        if (state_ && !state_->result) state_->abandoned = true;
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace kelvaro
