#include "platform/engine/job_pool.h"

#include <sched.h>

#include <algorithm>

namespace kelvaro {

struct JobPool::Batch {
    const std::function<void(size_t)>* body;  // read only for claimed indices, while the caller waits
    size_t count;
    std::atomic<size_t> next{0};
    std::atomic<size_t> unfinished;
    std::exception_ptr error;  // the first one; guarded by the pool's mutex

    Batch(const std::function<void(size_t)>& body, size_t count)
        : body(&body), count(count), unfinished(count) {}
};

unsigned JobPool::DefaultWorkerCount() {
    // The CPUs this process may run on (taskset, a container's share), not all the machine has:
    // hardware_concurrency counts the machine's.
    unsigned cpus = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cpus = unsigned(CPU_COUNT(&allowed));
    return std::max(2u, cpus) - 1;
}

JobPool::JobPool(unsigned workerCount) {
    workerCount = std::max(1u, workerCount);
    workers_.reserve(workerCount);
    for (unsigned i = 0; i < workerCount; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

JobPool::~JobPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void JobPool::Enqueue(std::function<void()> work, bool first) {
    {
        std::lock_guard lock(mutex_);
        if (first) {
            queue_.push_front(std::move(work));
        } else {
            queue_.push_back(std::move(work));
        }
    }
    queued_.notify_one();
}

void JobPool::ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    if (count == 0) return;
    auto batch = std::make_shared<Batch>(body, count);
    const size_t helpers = std::min<size_t>(count - 1, workers_.size());
    for (size_t i = 0; i < helpers; ++i) Enqueue([this, batch] { RunIndices(*batch); }, true);
    RunIndices(*batch);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return batch->unfinished.load(std::memory_order_acquire) == 0; });
    if (batch->error) std::rethrow_exception(batch->error);
}

void JobPool::RunIndices(Batch& batch) {
    for (size_t i = batch.next++; i < batch.count; i = batch.next++) {
        try {
            (*batch.body)(i);
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!batch.error) batch.error = std::current_exception();
        }
        if (batch.unfinished.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            // Under the lock, so that the caller cannot miss it between its check and its wait.
            std::lock_guard lock(mutex_);
            finished_.notify_all();
        }
    }
}

void JobPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (RunQueued(lock)) continue;
        if (running_ == 0) return;
        finished_.wait(lock);
    }
}

bool JobPool::RunQueued(std::unique_lock<std::mutex>& lock) {
    if (queue_.empty()) return false;
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    work();
    lock.lock();
    --running_;
    finished_.notify_all();
    return true;
}

void JobPool::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Queued jobs run before the pool stops, so no handle waits for ever.
        if (!RunQueued(lock)) return;
    }
}

}  // namespace kelvaro
