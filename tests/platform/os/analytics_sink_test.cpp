/*
 * Reports events through a sink and reads back the file it appends to, one JSON object to a line.
 * A fixed clock makes the time stamps predictable, and a log capture shows what happens when the
 * file cannot be opened.
 */
#include "platform/os/analytics_sink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

using testing::LogCapture;
using testing::TempFolder;

// Runs while the sink is still alive, so a line must have reached the file by the time Report
// returns. A file that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsSink, AppendsOneJsonLinePerEvent) {
    const TempFolder temp;
    FixedLocalClock clock({2024, 3, 5, 7, 8, 9});
    const AnalyticsSink sink(temp.path() / "analytics.jsonl", clock);

    sink.Report("image_share", {{"mode", "AR"}, {"models", 2.0}, {"scale", 0.25}});
    // The sink already exists here, so the second stamp proves that it asks the clock at each
    // report.
    clock.Set({2024, 3, 5, 7, 8, 10});
    sink.Report("viewer_mode");

    const std::vector<std::string> lines = ReadLines(temp.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Compared as text, so key order counts too: time comes first, not sorted alphabetically.
    EXPECT_EQ(
        lines[0],
        R"({"time":"20240305070809","event":"image_share","parameters":{"mode":"AR","models":2.0,"scale":0.25}})");
    EXPECT_EQ(lines[1], R"({"time":"20240305070810","event":"viewer_mode","parameters":{}})");
}

TEST(AnalyticsSink, InvalidUtf8IsReplacedNotThrown) {
    const TempFolder temp;
    const FixedLocalClock clock({});
    const AnalyticsSink sink(temp.path() / "analytics.jsonl", clock);

    // 0xff never occurs in UTF-8 and 0xc3 lacks its second byte; each becomes U+FFFD, the bytes ef
    // bf bd.
    sink.Report("bad\xff name", {{"text", "caf\xc3"}});

    const std::vector<std::string> lines = ReadLines(temp.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json event = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(event["event"], "bad\xef\xbf\xbd name");
    EXPECT_EQ(event["parameters"]["text"], "caf\xef\xbf\xbd");
}

TEST(AnalyticsSink, UnwritableFileIsAWarning) {
    const TempFolder temp;
    // A regular file stands where the sink needs a folder, so opening the path below it fails.
    std::ofstream(temp.path() / "a-file") << "x";
    const FixedLocalClock clock({});
    const AnalyticsSink sink(temp.path() / "a-file" / "analytics.jsonl", clock);
    LogCapture capture({LogLevel::Warning});

    sink.Report("image_share");

    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_NE(capture.messages[0].find("image_share"), std::string::npos) << capture.messages[0];
}

}  // namespace
}  // namespace kelvaro
