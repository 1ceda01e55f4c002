// A scenario's "language" member and the command line's --lang: which language the application speaks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/scenario/scenario.h"
#include "app/scenario/scenario_command.h"
#include "tests/app/scene/scene_assets.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {
namespace {

TEST(ScenarioLanguage, IsJapaneseEnglishOrTheLocales) {
    struct Case {
        const char* member;
        bool parses;
        std::optional<bool> japanese;  // none: the locale decides
    };
    const Case cases[] = {
        {"", true, std::nullopt},
        {R"("language": "ja",)", true, true},
        {R"("language": "en",)", true, false},
        {R"("language": "fr",)", false, std::nullopt},
        {R"("language": 1,)", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("{") + c.member + R"("steps": []})";
        const SceneResult<Scenario> parsed = ParseScenario(text, ".");
        ASSERT_EQ(parsed.has_value(), c.parses) << text;
        if (!parsed) continue;
        ASSERT_EQ(parsed.value().language.has_value(), c.japanese.has_value()) << text;
        if (c.japanese) {
            EXPECT_EQ(parsed.value().language->IsJapanese(), *c.japanese) << text;
        }
    }
}

// The picture of a Japanese run differs from an English one: the interface is drawn in its language.
TEST(ScenarioLanguage, TheCommandLineLanguageWinsOverTheScenarios) {
    const TempFolder folder;
    {
        std::ofstream(folder.path() / "run.json")
            << R"({"size": [270, 480], "seed": 1, "language": "en", "steps": [{"do": "capture", "file": "shot.png"}]})";
    }
    SceneAssets assets;
    const auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> arguments{"--scenario", (folder.path() / "run.json").string(), "--assets",
                                           assets.folder().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::ostringstream errors;
        EXPECT_EQ(RunScenarioCommand(arguments, errors), 0) << errors.str();
        std::ifstream in(folder.path() / "shot.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string english = run({});
    const std::string japanese = run({"--lang", "ja"});
    const std::string englishAgain = run({"--lang", "en"});
    EXPECT_FALSE(english.empty());
    EXPECT_NE(english, japanese);
    EXPECT_EQ(english, englishAgain);
    std::ostringstream errors;
    EXPECT_EQ(RunScenarioCommand({"--scenario", "x.json", "--lang", "de"}, errors), 2);
}

}  // namespace
}  // namespace kelvaro::testing
