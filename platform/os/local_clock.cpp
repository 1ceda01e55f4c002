/*
 * Splits the system time into local calendar fields and formats such fields as zero-padded digits.
 */
#include "platform/os/local_clock.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace kelvaro {

LocalDateTime SystemLocalClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string FormatCompactDateTime(const LocalDateTime& time) {
    std::array<char, 80> text{};  // room for six ints of any value
    std::snprintf(text.data(), text.size(), "%04d%02d%02d%02d%02d%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text.data();
}

}  // namespace kelvaro
