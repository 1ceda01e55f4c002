// The job pool: jobs and their results, parallel-for (nested too), awaiting a job in a routine, and
// how the pool goes away.
#include "platform/engine/job_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/routine.h"
#include "tests/platform/engine/engine_test_support.h"

namespace kelvaro {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Host : public Component {};

TEST(JobPool, JobsRunOnWorkersAndHandBackTheirValuesOrErrors) {
    EXPECT_GE(JobPool::DefaultWorkerCount(), 1u);
    JobPool pool(3);
    const std::thread::id main = std::this_thread::get_id();
    std::vector<Job<std::thread::id>> ran;
    std::vector<Job<int>> squares;
    for (int i = 0; i < 50; ++i) {
        ran.push_back(pool.Submit([] { return std::this_thread::get_id(); }));
        squares.push_back(pool.Submit([i] { return i * i; }));
    }
    Job<void> failing = pool.Submit([] { throw std::runtime_error("bad input"); });
    // Polled as the main thread does (WaitIdle would run some of them here).
    const auto allDone = [&] {
        for (int i = 0; i < 50; ++i)
            if (!squares[i].IsDone() || !ran[i].IsDone()) return false;
        return failing.IsDone();
    };
    while (!allDone()) std::this_thread::yield();

    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(squares[i].Get(), i * i);
        EXPECT_FALSE(squares[i]) << "the result is taken once";
        EXPECT_NE(ran[i].Get(), main);
    }
    EXPECT_THROW(failing.Get(), std::runtime_error);
}

TEST(JobPool, ParallelForRunsEveryIndexOnce) {
    for (const unsigned workers : {1u, 4u}) {
        JobPool pool(workers);
        for (const size_t count : {size_t(0), size_t(1), size_t(7), size_t(5000)}) {
            std::vector<std::atomic<int>> runs(count);
            pool.ParallelFor(count, [&](size_t i) { ++runs[i]; });
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(runs[i].load(), 1) << workers << " workers, index " << i << " of " << count;
        }
        // A failing index fails the call, once every index has had its turn.
        std::atomic<int> done{0};
        EXPECT_THROW(pool.ParallelFor(100,
                                      [&](size_t i) {
                                          ++done;
                                          if (i == 3) throw std::runtime_error("index 3");
                                      }),
                     std::runtime_error);
        EXPECT_EQ(done.load(), 100);
    }
}

TEST(JobPool, ParallelForInsideJobsOnEveryWorkerFinishes) {
    // Every worker runs an outer job that waits for an inner parallel-for: none is free to help.
    JobPool pool(2);
    std::vector<Job<int>> outer;
    for (int j = 0; j < 6; ++j) {
        outer.push_back(pool.Submit([&pool] {
            std::atomic<int> sum{0};
            pool.ParallelFor(20, [&](size_t i) {
                pool.ParallelFor(10, [&](size_t k) { sum += static_cast<int>(i * 10 + k); });
            });
            return sum.load();
        }));
    }
    pool.WaitIdle();
    for (Job<int>& job : outer) EXPECT_EQ(job.Get(), 199 * 200 / 2);
}

Routine AwaitJob(JobPool& pool, std::shared_future<void> gate, std::vector<std::string>& log,
                 std::thread::id& resumedOn, const Scene& scene) {
    Job<int> answer = pool.Submit([gate] {
        gate.wait();
        return 42;
    });
    const int value = co_await answer;
    resumedOn = std::this_thread::get_id();
    log.push_back("value " + std::to_string(value) + " at frame " + std::to_string(scene.time().frameCount));
    try {
        Job<int> failing = pool.Submit([]() -> int { throw std::runtime_error("parse failed"); });
        co_await failing;
    } catch (const std::runtime_error& error) {
        log.push_back(error.what());
    }
}

TEST(JobPool, AnAwaitedJobResumesItsRoutineOnTheMainThreadWithItsValue) {
    JobPool pool;
    Scene scene;
    Host& host = scene.CreateObject("Owner").AddComponent<Host>();
    std::promise<void> release;
    std::vector<std::string> log;
    std::thread::id resumedOn;
    host.StartRoutine(AwaitJob(pool, release.get_future().share(), log, resumedOn, scene));

    testing::RunFrames(scene, 3, kFrame);
    EXPECT_TRUE(log.empty()) << "frames go on while the job runs";
    release.set_value();
    pool.WaitIdle();
    const auto finishedBefore = scene.time().frameCount;
    testing::RunFrames(scene, 1, kFrame);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "value 42 at frame " + std::to_string(finishedBefore + 1));
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    pool.WaitIdle();
    testing::RunFrames(scene, 1, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{log[0], "parse failed"}));
}

TEST(JobPool, DestructionRunsTheQueuedJobsAndJoins) {
    std::atomic<int> ran{0};
    std::vector<Job<void>> jobs;
    {
        JobPool pool(1);
        std::promise<void> release;
        std::shared_future<void> gate = release.get_future().share();
        jobs.push_back(pool.Submit([gate] { gate.wait(); }));  // holds the only worker
        for (int i = 0; i < 20; ++i) jobs.push_back(pool.Submit([&ran] { ++ran; }));
        release.set_value();
    }
    EXPECT_EQ(ran.load(), 20);
    for (const Job<void>& job : jobs) EXPECT_TRUE(job.IsDone());
}

}  // namespace
}  // namespace kelvaro
