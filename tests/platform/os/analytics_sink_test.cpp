#include "platform/os/analytics_sink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tests/platform/os/temp_folder.h"

namespace kelvaro {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Collects the warnings logged while it lives.
class WarningCapture {
  public:
    WarningCapture()
        : previous_(SetLogSink([this](LogLevel level, std::string_view message) {
              if (level == LogLevel::Warning)
                  warnings.emplace_back(message);
          })) {}
    ~WarningCapture() { SetLogSink(previous_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    std::vector<std::string> warnings;

  private:
    LogSink previous_;
};

TEST(AnalyticsSink, AppendsOneJsonLinePerEvent) {
    const TempFolder temp;
    FixedLocalClock clock({2024, 3, 5, 7, 8, 9});
    const AnalyticsSink sink(temp.Path() / "analytics.jsonl", clock);

    sink.Report("image_share", {{"mode", "AR"}, {"models", 2.0}, {"scale", 0.25}});
    clock.Set({2024, 3, 5, 7, 8, 10});
    sink.Report("viewer_mode");

    const std::vector<std::string> lines = ReadLines(temp.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"time":"20240305070809","event":"image_share","parameters":{"mode":"AR","models":2.0,"scale":0.25}})");
    EXPECT_EQ(lines[1], R"({"time":"20240305070810","event":"viewer_mode","parameters":{}})");
}

TEST(AnalyticsSink, InvalidUtf8IsReplacedNotThrown) {
    const TempFolder temp;
    const FixedLocalClock clock({});
    const AnalyticsSink sink(temp.Path() / "analytics.jsonl", clock);

    sink.Report("bad\xff name", {{"text", "caf\xc3"}});

    const std::vector<std::string> lines = ReadLines(temp.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json event = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(event["event"], "bad\xef\xbf\xbd name");
    EXPECT_EQ(event["parameters"]["text"], "caf\xef\xbf\xbd");
}

TEST(AnalyticsSink, UnwritableFileIsAWarning) {
    const TempFolder temp;
    std::ofstream(temp.Path() / "a-file") << "x";
    const FixedLocalClock clock({});
    const AnalyticsSink sink(temp.Path() / "a-file" / "analytics.jsonl", clock);
    const WarningCapture capture;

    sink.Report("image_share");

    ASSERT_EQ(capture.warnings.size(), 1u);
    EXPECT_NE(capture.warnings[0].find("image_share"), std::string::npos) << capture.warnings[0];
}

}  // namespace
}  // namespace kelvaro
