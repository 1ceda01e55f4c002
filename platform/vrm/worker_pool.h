// A fixed set of worker threads that run batches of independent tasks: task(i) for every i of a
// range, in any order and on any worker. A batch is either waited for at once (ParallelFor, where the
// calling thread helps) or started and polled (Start, for work that spreads over frames).
//
// Tasks must not touch the scene: they read and write their own data only, and the caller joins
// them before using the results on the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvaro::vrm {

class WorkerPool {
public:
    class Batch {
    public:
        bool Done() const { return remaining_.load(std::memory_order_acquire) == 0; }
        void Wait();

    private:
        friend class WorkerPool;
        Batch(size_t count, std::function<void(size_t)> task)
            : task_(std::move(task)), count_(count), remaining_(count) {}
        // Runs one more task of this batch; false when none is left to claim.
        bool RunOne();

        std::function<void(size_t)> task_;
        size_t count_;
        std::atomic<size_t> next_{0};
        std::atomic<size_t> remaining_;
        std::mutex mutex_;
        std::condition_variable finished_;
    };

    // threadCount 0: one worker per hardware thread, less the calling one.
    explicit WorkerPool(unsigned threadCount = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::shared_ptr<Batch> Start(size_t count, std::function<void(size_t)> task);
    void ParallelFor(size_t count, std::function<void(size_t)> task);

private:
    void WorkerLoop();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Batch>> batches_;
    bool stopping_ = false;
};

}  // namespace kelvaro::vrm
