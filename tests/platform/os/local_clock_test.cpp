/*
 * Checks the 14-digit date text and compares the system clock's reading with the C library's time.
 */
#include "platform/os/local_clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace kelvaro {
namespace {

TEST(LocalClock, CompactTextPadsEveryField) {
    struct Case {
        LocalDateTime time;
        const char* expected;
    };
    // Year 987 shows that the year is padded to four digits, giving 0987.
    const std::vector<Case> cases = {
        {{2024, 3, 5, 7, 8, 9}, "20240305070809"},
        {{1999, 12, 31, 23, 59, 59}, "19991231235959"},
        {{987, 1, 1, 0, 0, 0}, "09870101000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatCompactDateTime(c.time), c.expected);
}

// Turning the reading back into a time_t checks the field conventions (full year, months from 1).
TEST(LocalClock, SystemClockReadsTheCurrentLocalTime) {
    // Taking the time on both sides allows for a second passing during the test.
    const std::time_t before = std::time(nullptr);
    const LocalDateTime now = SystemLocalClock().Now();
    const std::time_t after = std::time(nullptr);

    std::tm fields{};
    fields.tm_year = now.year - 1900;
    fields.tm_mon = now.month - 1;
    fields.tm_mday = now.day;
    fields.tm_hour = now.hour;
    fields.tm_min = now.minute;
    fields.tm_sec = now.second;
    // A negative value makes mktime work out itself whether daylight saving time applies; a fixed
    // 0 could shift the result by an hour.
    fields.tm_isdst = -1;
    const std::time_t reading = std::mktime(&fields);
    EXPECT_LE(before, reading);
    EXPECT_LE(reading, after);
}

}  // namespace
}  // namespace kelvaro
