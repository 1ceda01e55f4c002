/*
 * Shares out the indexes of a batch among threads through atomic counters, so the pool's lock
 * guards only the queue and the stop flag. Start queues a batch and wakes the workers; each worker
 * keeps claiming from the front batch until its indexes run out. Shared ownership keeps a batch
 * alive while a worker or the caller still holds it.
 */
#include "platform/vrm/worker_pool.h"

#include <algorithm>

namespace kelvaro::vrm {

bool WorkerPool::Batch::RunOne() {
    // Each caller gets a different index. Relaxed order is enough, as the finished work is
    // published through remaining_.
    const size_t index = next_.fetch_add(1, std::memory_order_relaxed);
    if (index >= count_) return false;
    task_(index);
    // The thread that sees 1 finished the last task: with three tasks the values seen are 3, 2 and
    // 1.
    if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // Taking the lock keeps the notification from falling between a waiter's test and its
        // sleep, where it would be lost.
        std::lock_guard lock(mutex_);
        finished_.notify_all();
    }
    return true;
}

void WorkerPool::Batch::Wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return Done(); });
}

WorkerPool::WorkerPool(unsigned threadCount) {
    // Eight hardware threads give 7 workers; one, or an unknown count reported as 0, gives none.
    if (threadCount == 0) threadCount = std::max(1u, std::thread::hardware_concurrency()) - 1;
    threads_.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::shared_ptr<WorkerPool::Batch> WorkerPool::Start(size_t count, std::function<void(size_t)> task) {
    std::shared_ptr<Batch> batch(new Batch(count, std::move(task)));
    // With nothing remaining the batch already counts as done, so it is not queued.
    if (count == 0) return batch;
    if (threads_.empty()) {
        // No workers: the batch runs here, and is done when Start returns.
        while (batch->RunOne()) {
        }
        return batch;
    }
    {
        std::lock_guard lock(mutex_);
        batches_.push_back(batch);
    }
    wake_.notify_all();
    return batch;
}

void WorkerPool::ParallelFor(size_t count, std::function<void(size_t)> task) {
    std::shared_ptr<Batch> batch = Start(count, std::move(task));
    while (batch->RunOne()) {
    }
    // No index is left to claim, but workers may still be running theirs.
    batch->Wait();
}

void WorkerPool::WorkerLoop() {
    for (;;) {
        std::shared_ptr<Batch> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !batches_.empty(); });
            // Queued batches are finished before stopping, so no Batch waits for ever.
            if (batches_.empty()) return;
            batch = batches_.front();
        }
        // The batch stays at the front while it has indexes, so several workers can share it.
        if (!batch->RunOne()) {
            std::lock_guard lock(mutex_);
            // Another worker may have removed it already, so only this same batch may be popped.
            if (!batches_.empty() && batches_.front() == batch) batches_.pop_front();
        }
    }
}

}  // namespace kelvaro::vrm
