/*
 * Drops messages below the minimum level and passes the rest to the sink or stderr, with one mutex
 * guarding both settings.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <mutex>

namespace kelvaro {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    LogLevel minimum = LogLevel::Info;
};

// Built on first use, so logging during another file's static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(State().mutex);
    std::swap(State().sink, sink);
    // After the swap, sink holds the previous one.
    return sink;
}

void SetLogLevel(LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().minimum = minimum;
}

void Log(LogLevel level, std::string_view message) {
    std::lock_guard lock(State().mutex);
    if (level < State().minimum) return;
    if (State().sink) {
        // Runs under the lock, so a sink must not call Log or the setters: the mutex is not
        // recursive.
        State().sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
}

}  // namespace kelvaro
