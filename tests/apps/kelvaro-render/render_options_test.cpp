#include "apps/kelvaro-render/render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvaro::render_app {
namespace {

struct QualityCase {
    std::vector<std::string> arguments;
    bool accepted;
    render::RenderQuality quality;
};

class QualityOption : public ::testing::TestWithParam<QualityCase> {};

TEST_P(QualityOption, ChoosesThePresetOrSaysWhatItWants) {
    std::vector<std::string> arguments{"--avatar", "a.vrm"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ParsedOptions parsed = ParseRenderOptions(arguments);
    ASSERT_EQ(parsed.options.has_value(), GetParam().accepted) << parsed.message;
    if (parsed.options) {
        EXPECT_EQ(parsed.options->quality, GetParam().quality);
    } else {
        EXPECT_NE(parsed.message.find("--quality wants low, medium or high"), std::string::npos)
            << parsed.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, QualityOption,
    ::testing::Values(QualityCase{{}, true, render::RenderQuality::High},
                      QualityCase{{"--quality", "low"}, true, render::RenderQuality::Low},
                      QualityCase{{"--quality", "medium"}, true, render::RenderQuality::Medium},
                      QualityCase{{"--quality", "high"}, true, render::RenderQuality::High},
                      QualityCase{{"--quality", "best"}, false, render::RenderQuality::High}));

}  // namespace
}  // namespace kelvaro::render_app
