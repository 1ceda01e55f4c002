// The device language from the locale environment.
#include "platform/engine/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kelvaro {
namespace {

// The code is the language part in lower case, without territory, encoding or modifier:
// JA_jp.eucJP gives ja. The C and POSIX locales name no language and give an empty code, even with
// an encoding attached.
TEST(Language, CodeOfLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "ja"},    {"ja_JP.UTF-8", "ja"}, {"ja_JP", "ja"}, {"JA_jp.eucJP", "ja"}, {"en_US.UTF-8", "en"},
        {"en-GB", "en"}, {"de_DE@euro", "de"},  {"C", ""},       {"C.UTF-8", ""},       {"POSIX", ""},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(LanguageCodeOfLocale(locale), code) << locale;
}

TEST(Language, TheFirstNonEmptyVariableWins) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        Environment environment;
        bool japanese;
    };
    const Case cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, true},
        {{{"LANG", "en_US.UTF-8"}}, false},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, false},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, true},
        {{{"LC_MESSAGES", "C"}, {"LANG", "ja_JP.UTF-8"}}, false},
        {{{"KELVARO_LANGUAGE", "ja"}, {"LC_ALL", "en_US.UTF-8"}}, true},
        {{{"KELVARO_LANGUAGE", "en"}, {"LANG", "ja_JP.UTF-8"}}, false},
        {{{"LC_ALL", "ja_JP.eucJP"}}, true},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, false},
        {{{"LANG", "zh_CN.UTF-8"}}, false},
        {{{"LANG", "C.UTF-8"}}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        const DeviceLanguage language = ReadDeviceLanguage([&](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        });
        std::string described;
        for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
        EXPECT_EQ(language.IsJapanese(), c.japanese) << described;
    }
}

TEST(Language, TheCommandLineNamesJapaneseOrEnglish) {
    ASSERT_TRUE(InterfaceLanguageNamed("ja"));
    EXPECT_TRUE(InterfaceLanguageNamed("ja")->IsJapanese());
    ASSERT_TRUE(InterfaceLanguageNamed("en"));
    EXPECT_FALSE(InterfaceLanguageNamed("en")->IsJapanese());
    for (const char* other : {"", "JA", "ja_JP", "fr", "japanese"})
        EXPECT_FALSE(InterfaceLanguageNamed(other)) << other;
}

}  // namespace
}  // namespace kelvaro
