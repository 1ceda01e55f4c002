/*
 * Runs two tables of markup through the rich text code. The first compares the styled runs from
 * ParseRichText, so text, colour and boldness are all checked; the second compares the plain text
 * from StripRichText, where a tag that was not accepted is still visible. Rows are checked without
 * stopping at a failure, and a failing row prints its markup.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro::ui {
namespace {

const Color kGreen = Color::FromBytes(0xB1, 0xCC, 0x29);
const Color kRed = Color::FromBytes(0xFF, 0x2B, 0x00);

struct RichCase {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(RichTextTest, SplitsMarkupIntoStyledRuns) {
    // Closing a nested colour brings back the outer one, as the green, red, green row shows, and
    // neighbouring pieces of the same style join into one run, so two bold elements give xy. Empty
    // markup gives no runs.
    const RichCase cases[] = {
        {"plain", {{"plain", std::nullopt, false}}},
        {"", {}},
        {"a <b>bold</b> word",
         {{"a ", std::nullopt, false}, {"bold", std::nullopt, true}, {" word", std::nullopt, false}}},
        {"<b><color=#B1CC29>YES</color></b>", {{"YES", kGreen, true}}},
        {"<color=#b1cc29>lower-case hex</color>", {{"lower-case hex", kGreen, false}}},
        {"<color=#FF2B0080>half</color>", {{"half", Color::FromBytes(0xFF, 0x2B, 0x00, 0x80), false}}},
        {"<color=#B1CC29>g<color=#FF2B00>r</color>g</color>",
         {{"g", kGreen, false}, {"r", kRed, false}, {"g", kGreen, false}}},
        {"<b>x</b><b>y</b>", {{"xy", std::nullopt, true}}},
    };
    for (const RichCase& c : cases) EXPECT_EQ(ParseRichText(c.markup), c.runs) << c.markup;
}

TEST(RichTextTest, MalformedMarkupStaysLiteralText) {
    // A stray opening bracket does not spoil the tag right after it, which is why two brackets
    // before a bold x leave one bracket and the x.
    const std::pair<const char*, const char*> cases[] = {
        {"<i>unknown</i>", "<i>unknown</i>"},
        {"<color=red>named</color>", "<color=red>named</color>"},
        {"<color=#12345>short</color>", "<color=#12345>short</color>"},
        {"<color=#GG0000>not hex</color>", "<color=#GG0000>not hex</color>"},
        {"</b>closing first", "</b>closing first"},
        {"<b>never closed", "<b>never closed"},
        {"<b><color=#FF2B00>crossed</b></color>", "<b>crossed</b>"},
        {"a < b > c", "a < b > c"},
        {"<<b>x</b>", "<x"},
        {"open <", "open <"},
        {"<", "<"},
        {"<>", "<>"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StripRichText(markup), plain) << markup;

    // The crossed tags keep the pair that does match.
    const auto runs = ParseRichText("<b><color=#FF2B00>crossed</b></color>");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TextRun{"<b>", std::nullopt, false}));
    EXPECT_EQ(runs[1], (TextRun{"crossed</b>", kRed, false}));
}

}  // namespace
}  // namespace kelvaro::ui
