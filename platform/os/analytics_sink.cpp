#include "platform/os/analytics_sink.h"

#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/log.h"

namespace kelvaro {

AnalyticsSink::AnalyticsSink(std::filesystem::path file, const LocalClock& clock)
    : file_(std::move(file)), clock_(clock) {}

void AnalyticsSink::Report(std::string_view eventName,
                           const std::vector<AnalyticsParameter>& parameters) const noexcept {
    if (file_.empty()) return;
    try {
        nlohmann::ordered_json parameterObject = nlohmann::ordered_json::object();
        for (const AnalyticsParameter& parameter : parameters) {
            std::visit([&](const auto& value) { parameterObject[parameter.name] = value; }, parameter.value);
        }
        const nlohmann::ordered_json event = {{"time", FormatCompactDateTime(clock_.Now())},
                                              {"event", eventName},
                                              {"parameters", std::move(parameterObject)}};
        std::ofstream out(file_, std::ios::binary | std::ios::app);
        out << event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        out.close();
        if (out.fail()) {
            LogWarning("Analytics: cannot append event '" + std::string(eventName) + "' to '" +
                       file_.string() + "'");
        }
    } catch (const std::exception& error) {
        LogWarning(std::string("Analytics: cannot record an event: ") + error.what());
    }
}

}  // namespace kelvaro
