// Collects the messages of the chosen levels written to the debug log while it lives, in the order they
// came; messages of other levels are dropped. The sink installed before it is put back when it goes away.
// Captures may nest: while an inner one lives, only it collects. The log's minimum level is left as it is,
// so lines below it never arrive.
#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace kelvaro::testing {

class LogCapture {
public:
    explicit LogCapture(std::initializer_list<LogLevel> levels = {LogLevel::Debug, LogLevel::Info,
                                                                  LogLevel::Warning, LogLevel::Error});
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Written to by the log while the capture lives, which is why a capture is never declared const.
    std::vector<std::string> messages;

private:
    std::vector<LogLevel> levels_;
    std::mutex mutex_;  // messages may come from several threads
    LogSink previous_;
};

}  // namespace kelvaro::testing
