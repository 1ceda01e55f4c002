#include "tests/support/log_capture.h"

#include <algorithm>
#include <utility>

namespace kelvaro::testing {

LogCapture::LogCapture(std::initializer_list<LogLevel> levels)
    : levels_(levels), previous_(SetLogSink([this](LogLevel level, std::string_view message) {
          if (std::ranges::find(levels_, level) == levels_.end()) return;
          std::lock_guard lock(mutex_);
          messages.emplace_back(message);
      })) {}

LogCapture::~LogCapture() {
    SetLogSink(std::move(previous_));
}

}  // namespace kelvaro::testing
