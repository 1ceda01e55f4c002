// Debug log with levels. Messages go to stderr unless a sink is installed (tests capture them).
// Tokens, passwords and other secrets never go through here.
//
// Any thread may log. The sink runs outside the log's lock, so it may log again or replace the sink,
// and it may run on several threads at once: it does its own locking.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelvaro {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view message)>;

// Replaces the sink; an empty function restores the default (stderr). Returns the previous sink once no
// other thread is still calling it (a sink replacing itself does not wait for the calls around it).
LogSink SetLogSink(LogSink sink);
// Messages below this level are dropped (default: Info).
void SetLogLevel(LogLevel minimum);

void Log(LogLevel level, std::string_view message);
inline void LogDebug(std::string_view message) {
    Log(LogLevel::Debug, message);
}
inline void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

std::string_view LogLevelName(LogLevel level);

}  // namespace kelvaro
