/*
 * Threads draw indices from one shared atomic counter, so a slow item holds up only the thread
 * running it, and the calling thread works too.
 */
#include "tools/avatar/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace kelvaro::avatar {

void ParallelFor(int count, const std::function<void(int index)>& work) {
    // hardware_concurrency may report 0, hence the lower bound of one; a count of 3 starts at most
    // two helpers.
    const int threads =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(8, std::max(count, 1)));
    std::atomic<int> next{0};
    const auto run = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) workers.emplace_back(run);
    run();
    for (std::thread& worker : workers) worker.join();
}

}  // namespace kelvaro::avatar
