#include "platform/engine/log.h"

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace kelvaro {
namespace {

struct LogState {
    std::mutex mutex;
    std::condition_variable sinkReleased;
    // Each message holds a copy while its sink runs, so the lock is not held then.
    std::shared_ptr<const LogSink> sink;
    LogLevel minimum = LogLevel::Info;
};

// Built on first use, so logging during another file's static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

// How many sink calls this thread is inside: a sink that replaces the sink must not wait for itself.
thread_local int sinkDepth = 0;

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

LogSink SetLogSink(LogSink sink) {
    LogState& state = State();
    std::shared_ptr<const LogSink> next = sink ? std::make_shared<const LogSink>(std::move(sink)) : nullptr;
    std::unique_lock lock(state.mutex);
    std::shared_ptr<const LogSink> previous = std::exchange(state.sink, std::move(next));
    // Calls of the previous sink still running on other threads end before it is handed back, so that
    // its owner may go away at once.
    if (previous && sinkDepth == 0) {
        state.sinkReleased.wait(lock, [&] { return previous.use_count() == 1; });
    }
    return previous ? *previous : LogSink{};
}

void SetLogLevel(LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().minimum = minimum;
}

void Log(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::shared_ptr<const LogSink> sink;
    {
        std::lock_guard lock(state.mutex);
        if (level < state.minimum) return;
        sink = state.sink;
    }
    if (!sink) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
        return;
    }
    // Outside the lock: the sink may log again, or replace the sink.
    struct Release {
        LogState& state;
        std::shared_ptr<const LogSink>& sink;
        ~Release() {
            --sinkDepth;
            {
                std::lock_guard lock(state.mutex);
                sink.reset();
            }
            state.sinkReleased.notify_all();
        }
    };
    ++sinkDepth;
    const Release release{state, sink};
    (*sink)(level, message);
}

}  // namespace kelvaro
