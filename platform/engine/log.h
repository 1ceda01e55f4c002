// Debug log with levels. Messages go to stderr unless a sink is installed (tests capture them).
// Tokens, passwords and other secrets never go through here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelvaro {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view message)>;

// Replaces the sink; an empty function restores the default (stderr). Returns the previous sink.
LogSink SetLogSink(LogSink sink);
// Messages below this level are dropped (default: Info).
void SetLogLevel(LogLevel minimum);

void Log(LogLevel level, std::string_view message);
inline void LogDebug(std::string_view message) { Log(LogLevel::Debug, message); }
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

std::string_view LogLevelName(LogLevel level);

}  // namespace kelvaro
