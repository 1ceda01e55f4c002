// The window program's command line and the window's place kept from run to run.
#include <gtest/gtest.h>

#include "apps/kelvaro/window_options.h"
#include "apps/kelvaro/window_place_memory.h"
#include "platform/settings/settings_store.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::window_app {
namespace {

TEST(WindowOptions, LanguageSizeAndHelp) {
    const auto parse = [](std::vector<std::string> arguments) {
        return ParseWindowOptions(arguments, "assets");
    };
    const ParsedWindowOptions plain = parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->size) << "no --size: the remembered size is used";
    EXPECT_FALSE(plain.options->language) << "no --lang: the locale decides";

    const ParsedWindowOptions japanese = parse({"--lang", "ja", "--size", "600x800"});
    ASSERT_TRUE(japanese.options);
    ASSERT_TRUE(japanese.options->language);
    EXPECT_TRUE(japanese.options->language->IsJapanese());
    EXPECT_EQ(*japanese.options->size, glm::ivec2(600, 800));
    EXPECT_FALSE(parse({"--lang", "en"}).options->language->IsJapanese());
    EXPECT_FALSE(parse({"--lang", "fr"}).options);
    EXPECT_FALSE(parse({"--lang"}).options);
    EXPECT_TRUE(parse({"--help"}).options->help);
    EXPECT_TRUE(parse({"-h"}).options->help);
}

TEST(WindowPlace, ReadsOnlyWellFormedPlaces) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"120 40 450 800", true}, {"-1920 0 540 960", true},   {"0 0 8192 8192", true}, {"", false},
        {"120 40 450", false},    {"120 40 450 800 9", false}, {"120 40 0 800", false}, {"a b c d", false},
        {"0 0 8193 100", false},  {"99999999 0 10 10", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWindowPlace(c.text).has_value(), c.valid) << c.text;
    const host::WindowPlace place{{-30, 12}, {450, 800}};
    const auto back = ParseWindowPlace(FormatWindowPlace(place));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->position, place.position);
    EXPECT_EQ(back->size, place.size);
}

TEST(WindowPlace, IsKeptInTheSettingsFile) {
    const testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / kSettingsFileName;
    EXPECT_FALSE(ReadWindowPlace(file)) << "a first run has no place";
    StoreWindowPlace(file, {{120, 40}, {450, 800}});
    const auto read = ReadWindowPlace(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->position, glm::ivec2(120, 40));
    EXPECT_EQ(read->size, glm::ivec2(450, 800));
    SettingsStore settings;
    ASSERT_TRUE(settings.Open(file));
    EXPECT_EQ(settings.GetString(kWindowPlaceKey), "120 40 450 800");
}

}  // namespace
}  // namespace kelvaro::window_app
