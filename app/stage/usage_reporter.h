// How the stage reports usage: the start of the application and each visit of one of its two modes. The
// scene binds it to the analytics sink; left empty, nothing is reported.
//
// A screen visit is the event "screen_view" with "screen_name" (the mode's name, "SmartphoneMode" or
// "ARMode") and, after a switch, "from_screen" (the mode left). The start is the event "app_start".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/analytics_sink.h"

namespace kelvaro {

using UsageReporter = std::function<void(std::string_view event, const std::vector<AnalyticsParameter>&)>;

inline constexpr std::string_view kViewerModeScreen = "SmartphoneMode";
inline constexpr std::string_view kArModeScreen = "ARMode";

inline void ReportScreenVisit(const UsageReporter& report, std::string_view screen,
                              std::string_view fromScreen = {}) {
    if (!report) return;
    std::vector<AnalyticsParameter> parameters{{"screen_name", std::string(screen)}};
    if (!fromScreen.empty()) parameters.push_back({"from_screen", std::string(fromScreen)});
    report("screen_view", parameters);
}

inline void ReportStart(const UsageReporter& report) {
    if (report) report("app_start", {});
}

}  // namespace kelvaro
