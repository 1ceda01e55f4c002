// Usage analytics kept on the device: each reported event is appended to a local file as one JSON line,
//   {"time":"yyyyMMddHHmmss","event":"NAME","parameters":{"NAME":"text" or number, ...}}
// with the local time of the report. Nothing is sent over the network.
//
// Reporting never throws and never fails the caller: a failure to write is logged as a warning. Text that
// is not valid UTF-8 is written with U+FFFD in place of the bad bytes; of two parameters with the same
// name the later one is kept.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/os/local_clock.h"

namespace kelvaro {

using AnalyticsValue = std::variant<std::string, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

class AnalyticsSink {
public:
    // `clock` must outlive the sink. The file's folder must exist; the file is created on the first report.
    // An empty path keeps nothing (runs that keep no data).
    AnalyticsSink(std::filesystem::path file, const LocalClock& clock);

    void Report(std::string_view eventName,
                const std::vector<AnalyticsParameter>& parameters = {}) const noexcept;

private:
    std::filesystem::path file_;
    const LocalClock& clock_;
};

}  // namespace kelvaro
