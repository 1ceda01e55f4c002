// The language tables: every Japanese text draws with the interface's font (no character falls back to
// the empty box), and the device language picks the table.
#include "app/ui/interface_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/font_library.h"
#include "platform/text/utf8.h"

namespace kelvaro {
namespace {

TEST(InterfaceTexts, EveryJapaneseCharacterHasAGlyphInTheInterfaceFont) {
    text::FontLibrary fonts = text::FontLibrary::FromSystem();
    ASSERT_TRUE(fonts.IsLoaded()) << fonts.Error()->message;
    for (size_t i = 0; i < kInterfaceTextCount; ++i) {
        const auto id = static_cast<InterfaceText>(i);
        for (const std::string_view text : {JapaneseText(id), EnglishText(id)}) {
            const std::u32string characters = text::DecodeUtf8(text);
            for (const char32_t c : characters) {
                if (c == U' ' || c == U'\n') continue;
                const auto glyphs = fonts.Shape(text::FontWeight::Regular, 24, std::u32string(1, c));
                ASSERT_EQ(glyphs.size(), 1u) << text;
                EXPECT_NE(glyphs[0].glyphIndex, 0u)
                    << "U+" << std::hex << static_cast<unsigned>(c) << " in \"" << text << "\"";
            }
        }
    }
}

TEST(InterfaceTexts, TheDeviceLanguagePicksTheTable) {
    struct Case {
        const char* code;
        InterfaceText text;
        std::string_view shown;
    };
    const Case cases[] = {
        {"ja", InterfaceText::LeftPose, "ポーズ左"},
        {"en", InterfaceText::LeftPose, "Pose L"},
        {"fr", InterfaceText::RightPose, "Pose R"},
        {"zh", InterfaceText::RandomPose, "Random"},
        {"", InterfaceText::PoseCatalog, "[ad] Pose Catalog"},
        {"ja", InterfaceText::PoseCatalog, "[ad] ポーズカタログ"},
        {"ja", InterfaceText::OptionsTab, "特別オプション"},
        {"ja", InterfaceText::CopyPose, "ポーズ コピー"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextIn(DeviceLanguage{c.code}, c.text), c.shown) << "language '" << c.code << "'";
    }
}

}  // namespace
}  // namespace kelvaro
