// The log's sink: called outside the log's lock, from any thread.
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/log_capture.h"

namespace kelvaro {
namespace {

TEST(Log, ASinkThatLogsAgainOrReplacesItselfDoesNotDeadlock) {
    testing::LogCapture capture;
    std::vector<std::string> seen;
    LogSink outer;
    outer = SetLogSink([&](LogLevel level, std::string_view message) {
        seen.emplace_back(message);
        if (message == "step aside") {
            SetLogSink(std::move(outer));  // the capture again, from inside the sink
            return;
        }
        if (!message.starts_with("echo ")) Log(level, "echo " + std::string(message));
    });
    LogInfo("hello");
    LogInfo("step aside");
    LogInfo("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"hello", "echo hello", "step aside"}));
    EXPECT_EQ(capture.messages, std::vector<std::string>{"after"});
}

TEST(Log, ASinkCalledFromManyThreadsAtOnceGetsEveryLine) {
    std::mutex mutex;
    std::vector<std::string> lines;
    const LogSink previous = SetLogSink([&](LogLevel, std::string_view message) {
        std::lock_guard lock(mutex);
        lines.emplace_back(message);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) LogWarning(std::to_string(t) + ":" + std::to_string(i));
        });
    }
    for (std::thread& thread : threads) thread.join();
    SetLogSink(previous);
    EXPECT_EQ(lines.size(), 400u);
}

}  // namespace
}  // namespace kelvaro
