// The engine's one set of worker threads. Its owner (a program, the app runtime, a test) makes one and
// hands it by reference to whatever needs threads: nothing here is global.
//
//   Submit(job)         runs job() on a worker and returns a Job<T> for its result, which the main thread
//                       polls (IsDone / Get) or a routine awaits:
//                           Job<Parsed> parsing = pool.Submit([path] { return Parse(path); });
//                           Parsed parsed = co_await parsing;
//                       (submitted first: GCC 12 destroys a lambda made inside a co_await twice); the routine
//                       resumes on the main thread, in the first routine pass after the job has finished,
//                       with its value (an exception thrown by the job comes out of the co_await, or of Get).
//   ParallelFor(n, f)   calls f(i) once for every i in [0, n) on the workers and the calling thread, and
//                       returns when all have run. The caller runs indices itself and waits only for those
//                       already running elsewhere, so it may be called from a job (nesting) without
//                       deadlock; it never runs unrelated jobs, so a main-thread caller is not held up by
//                       a long one.
//   WaitIdle()          runs queued jobs on the caller and waits until none is queued or running: a
//                       headless run uses it to finish each frame's jobs within that frame.
//
// Jobs must not touch the scene: they work on their own data and hand it back through their result.
// Destroying the pool runs every job still queued, then joins the workers; Job handles outlive it.
// The web build has no threads: its pool has no workers and runs each job as it is submitted
// (web/job_pool_web.cpp).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/routine.h"

namespace kelvaro {

namespace detail {
template <class T>
struct JobState {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::atomic<bool> done{false};  // set by the worker after value or error
    std::optional<Stored> value;
    std::exception_ptr error;
};
}  // namespace detail

// The result of one submitted job; move-only, its result is taken once.
template <class T>
class Job {
public:
    Job() = default;
    Job(Job&&) noexcept = default;
    Job& operator=(Job&&) noexcept = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Holds a job whose result has not been taken yet.
    explicit operator bool() const { return state_ != nullptr; }
    // An empty handle (default-made, or already taken) is never done.
    bool IsDone() const { return state_ && state_->done.load(std::memory_order_acquire); }

    // The job's value (rethrows what it threw); only once IsDone(). Leaves the handle empty.
    T Get() {
        std::shared_ptr<detail::JobState<T>> state = std::move(state_);
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Handle routine) const {
        detail::Suspend(routine, RoutineWait::Until([state = state_] {
                            return state->done.load(std::memory_order_acquire);
                        }));
    }
    T await_resume() { return Get(); }

private:
    friend class JobPool;
    explicit Job(std::shared_ptr<detail::JobState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::JobState<T>> state_;
};

class JobPool {
public:
    // The CPUs the process may run on, minus one, at least 1: the main thread is the other one.
    static unsigned DefaultWorkerCount();

    // At least one worker.
    explicit JobPool(unsigned workerCount = DefaultWorkerCount());
    ~JobPool();
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

    unsigned workerCount() const { return static_cast<unsigned>(workers_.size()); }

    // The job is copied into the queue.
    template <class F>
    Job<std::invoke_result_t<F&>> Submit(F job) {
        using T = std::invoke_result_t<F&>;
        auto state = std::make_shared<detail::JobState<T>>();
        Enqueue([state, job = std::move(job)]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    job();
                    state->value.emplace();
                } else {
                    state->value.emplace(job());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            state->done.store(true, std::memory_order_release);
        });
        return Job<T>(std::move(state));
    }

    // An exception thrown by body comes out here (the first one), after every claimed index has run.
    void ParallelFor(size_t count, const std::function<void(size_t)>& body);

    void WaitIdle();

private:
    struct Batch;

    // Parallel-for helpers go to the front: they are short and someone waits for them.
    void Enqueue(std::function<void()> work, bool first = false);
    void RunIndices(Batch& batch);
    void WorkerLoop();
    // Runs the next queued job on this thread; false when none is queued. Takes the held lock.
    bool RunQueued(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable queued_;    // a job was queued, or the pool stops
    std::condition_variable finished_;  // a job or a parallel-for index finished
    std::deque<std::function<void()>> queue_;
    size_t running_ = 0;  // jobs taken from the queue and not yet finished
    bool stopping_ = false;
};

}  // namespace kelvaro
