// The local wall-clock time, which names the pictures: a clock interface with the system's clock and
// a fixed clock for tests, and the compact text form "yyyyMMddHHmmss" of a time.
//
// Times are plain fields in the device's time zone; no time-zone or calendar arithmetic happens here.
#pragma once

#include <string>

namespace kelvaro {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0;
    int second = 0;  // 0-60 (60 in a leap second)

    bool operator==(const LocalDateTime&) const = default;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() const = 0;
};

class SystemLocalClock final : public LocalClock {
public:
    LocalDateTime Now() const override;
};

// Shows the time it was given until it is given another.
class FixedLocalClock final : public LocalClock {
public:
    explicit FixedLocalClock(LocalDateTime time) : time_(time) {}
    void Set(LocalDateTime time) { time_ = time; }
    LocalDateTime Now() const override { return time_; }

private:
    LocalDateTime time_;
};

// Four-digit year, then month, day, 24-hour hour, minute and second with two digits each.
std::string FormatCompactDateTime(const LocalDateTime& time);

}  // namespace kelvaro
