// Laying out interface texts: every label draws, bold is heavier, "\n" and wrapping make lines that stay
// in the box, alignment places lines and blocks, clipping cuts at the box, and bad input is survived.
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/text_compositor.h"
#include "platform/text/utf8.h"
#include "tests/platform/text/text_test_support.h"

namespace kelvaro::text {
namespace {

const std::string kEnglishNote =
    "Note \nIt is recommended to start pose editing \nwithout rotation adjustment because \n"
    "angle mismatch will occur.";
const std::string kJapaneseRequest =
    "少しでも良いと感じていただけたら星5評価をお願いします。\n応援いただけることで今後の開発が加速します。";

void ExpectSameQuads(const TextLayout& actual, const TextLayout& expected, int dx, int dy,
                     const std::string& what) {
    ASSERT_EQ(actual.quads.size(), expected.quads.size()) << what;
    for (std::size_t i = 0; i < actual.quads.size(); ++i) {
        const GlyphQuad& a = actual.quads[i];
        const GlyphQuad& e = expected.quads[i];
        EXPECT_EQ(a.page, e.page) << what << ", glyph " << i;
        EXPECT_EQ(a.source, e.source) << what << ", glyph " << i;
        EXPECT_EQ(a.destination, (PixelRect{e.destination.x + dx, e.destination.y + dy, e.destination.width,
                                            e.destination.height}))
            << what << ", glyph " << i;
    }
}

class TextLayoutTest : public TextTest {
protected:
    // The quads of `lines` laid out one by one (with `box`), each moved down by the line height: the
    // layout that a text with these explicit breaks must give.
    TextLayout Stacked(const std::vector<std::string>& lines, TextBox box) {
        const int lineHeight = Fonts().Metrics(FontWeight::Regular, 16).lineHeight;
        box.height = 0.0f;
        box.vertical = VerticalAlignment::Top;
        TextLayout stacked;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (GlyphQuad quad : Layout(lines[i], box).quads) {
                quad.destination.y += int(i) * lineHeight;
                stacked.quads.push_back(quad);
            }
        }
        return stacked;
    }

    int Width(const std::string& text) {
        const StyledRun runs[] = {Run(text)};
        return MeasureText(Cache(), runs, {}).width;
    }
};

TEST_F(TextLayoutTest, InterfaceLabelsDrawEveryCharacterInsideTheirLine) {
    struct Label {
        std::string text;
        int visibleCharacters;
    };
    const Label labels[] = {{"たつ1-01", 6},
                            {"利用条件に従って利用する", 12},
                            {"Standing1-01", 12},
                            {"ランダム", 4},
                            {"Pose L", 5},
                            {"Jumpy quag", 9},
                            {"[ad] ポーズカタログ", 11}};
    for (const int pixelSize : {11, 13, 16, 24}) {
        for (const Label& label : labels) {
            const std::string what = label.text + " at " + std::to_string(pixelSize) + " px";
            const TextLayout layout = Layout(label.text, {}, pixelSize);
            EXPECT_EQ(layout.lineCount, 1) << what;
            ASSERT_EQ(int(layout.quads.size()), label.visibleCharacters) << what;
            EXPECT_EQ(layout.extent.height, Fonts().Metrics(FontWeight::Regular, pixelSize).lineHeight)
                << what;
            // Ascenders and descenders stay inside the line, so a box of the text's extent cuts nothing.
            const PixelRect bounds = Bounds(layout);
            EXPECT_GE(bounds.y, 0) << what;
            EXPECT_LE(bounds.y + bounds.height, layout.extent.height) << what;
            EXPECT_GE(bounds.x, 0) << what;
            EXPECT_LE(bounds.x + bounds.width, layout.extent.width) << what;
            for (const GlyphQuad& quad : layout.quads)
                EXPECT_GT(quad.destination.width * quad.destination.height, 0);
            // Every glyph has ink, and the compositor puts it in the picture.
            RgbaImage image(layout.extent.width, layout.extent.height);
            CompositeText(layout, Cache().Atlas(), image, 0, 0);
            long alphaSum = 0;
            for (std::size_t i = 3; i < image.rgba.size(); i += 4) alphaSum += image.rgba[i];
            EXPECT_GT(alphaSum, 0) << what;
            TextLayout single;
            for (const GlyphQuad& quad : layout.quads) {
                single.quads = {quad};
                EXPECT_GT(Ink(single), 0) << what;
            }
        }
    }
}

TEST_F(TextLayoutTest, BoldIsDarkerAndLatinBoldIsWider) {
    struct Case {
        std::string text;
        bool wider;  // Japanese characters fill the same square in both weights
    };
    for (const Case& c : {Case{"Standing1-01", true}, Case{"Pose R", true}, Case{"たつ1-01", true},
                          Case{"ポーズのセーブ", false}}) {
        const TextLayout regular = Layout(c.text);
        const TextLayout bold = Layout(c.text, {}, 16, true);
        ASSERT_EQ(bold.quads.size(), regular.quads.size()) << c.text;
        if (c.wider)
            EXPECT_GT(bold.extent.width, regular.extent.width) << c.text;
        else
            EXPECT_EQ(bold.extent.width, regular.extent.width) << c.text;
        EXPECT_GT(double(Ink(bold)), 1.2 * double(Ink(regular))) << c.text;
    }
}

TEST_F(TextLayoutTest, LineBreaksStackLinesAtTheLineHeight) {
    const int lineHeight = Fonts().Metrics(FontWeight::Regular, 16).lineHeight;
    const TextLayout two = Layout("Note \nPose editing");
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_EQ(two.extent.height, 2 * lineHeight);
    ExpectSameQuads(two, Stacked({"Note", "Pose editing"}, {}), 0, 0, "two lines");
    // The trailing space takes no room, so the widest line decides the width.
    EXPECT_EQ(two.extent.width, Layout("Pose editing").extent.width);

    struct Case {
        std::string text;
        int lines;
    };
    for (const Case& c : {Case{"A\n", 2}, Case{"\n", 2}, Case{"A\n\nB", 3}, Case{"", 0}, Case{"\r\n", 2}}) {
        const TextLayout layout = Layout(c.text);
        EXPECT_EQ(layout.lineCount, c.lines) << c.text;
        EXPECT_EQ(layout.extent.height, c.lines * lineHeight) << c.text;
    }
}

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesAndBetweenJapaneseCharacters) {
    struct Case {
        std::string text;
        float boxWidth;  // just wide enough for the first expected line
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Pose editing is possible in 3D viewer mode.",
         float(Width("Pose editing is possible") + 1),
         {"Pose editing is possible", "in 3D viewer mode."}},
        {"利用条件に従って利用する", float(Width("利用条件に") + 1), {"利用条件に", "従って利用", "する"}},
        // "。" may not start a line, so "す" moves down with it.
        {"評価をお願いします。", float(Width("評価をお願いします") + 1), {"評価をお願いしま", "す。"}},
        // A Latin word goes down whole, even after Japanese text.
        {"ポーズ editing", float(Width("ポーズ edit") + 1), {"ポーズ", "editing"}},
    };
    for (const Case& c : cases) {
        TextBox box;
        box.width = c.boxWidth;
        const TextLayout layout = Layout(c.text, box);
        EXPECT_EQ(layout.lineCount, int(c.lines.size())) << c.text;
        ExpectSameQuads(layout, Stacked(c.lines, box), 0, 0, c.text);
    }
}

TEST_F(TextLayoutTest, WrappedLinesStayInsideTheWidth) {
    for (const std::string& text : {kEnglishNote, kJapaneseRequest, std::string("Standingknee-Gymnastic")}) {
        const int natural = MeasureText(Cache(), std::vector{Run(text, 13)}, {}).width;
        int previousLines = 0;
        for (int boxWidth = natural; boxWidth >= 30; boxWidth -= 23) {
            TextBox box;
            box.width = float(boxWidth);
            const TextLayout layout = Layout(text, box, 13);
            const PixelRect bounds = Bounds(layout);
            EXPECT_GE(bounds.x, 0) << text << " in " << boxWidth;
            EXPECT_LE(bounds.x + bounds.width, boxWidth) << text << " in " << boxWidth;
            EXPECT_LE(layout.extent.width, boxWidth) << text << " in " << boxWidth;
            EXPECT_GE(layout.lineCount, previousLines) << text << " in " << boxWidth;
            previousLines = layout.lineCount;
        }
        EXPECT_GT(previousLines, 3) << text;
    }
}

TEST_F(TextLayoutTest, WordsAreCutBetweenCharactersNeverInsideOne) {
    // In a box narrower than any glyph each character takes a line, and an accent that has no
    // precomposed form stays with its letter.
    TextBox box;
    box.width = 1.0f;
    struct Case {
        std::string text;
        int glyphs;
        int lines;
    };
    for (const Case& c : {Case{"Sit", 3, 3}, Case{"x\u0301q\u0301", 4, 2}, Case{"たつ", 2, 2}}) {
        const TextLayout layout = Layout(c.text, box);
        EXPECT_EQ(int(layout.quads.size()), c.glyphs) << c.text;
        EXPECT_EQ(layout.lineCount, c.lines) << c.text;
    }
}

TEST_F(TextLayoutTest, AlignmentMovesLinesAndTheBlockInsideTheBox) {
    TextBox box;
    box.width = 200.0f;
    box.height = 80.0f;
    const std::string text = "Standing1-01";
    const TextLayout topLeft = Layout(text, box);
    const int width = topLeft.extent.width;
    const int height = topLeft.extent.height;

    box.horizontal = HorizontalAlignment::Right;
    const TextLayout right = Layout(text, box);
    const int rightShift = right.quads[0].destination.x - topLeft.quads[0].destination.x;
    // The line ends at the box's right edge (the extent rounds the line's width up).
    EXPECT_GE(rightShift, 200 - width);
    EXPECT_LE(rightShift, 200 - width + 1);
    ExpectSameQuads(right, topLeft, rightShift, 0, "right");

    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float columnShare;  // of the right-aligned shift
        int rowShift;
    };
    const Case cases[] = {
        {HorizontalAlignment::Center, VerticalAlignment::Top, 0.5f, 0},
        {HorizontalAlignment::Left, VerticalAlignment::Middle, 0.0f, (80 - height + 1) / 2},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, (80 - height + 1) / 2},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1.0f, 80 - height},
    };
    for (const Case& c : cases) {
        box.horizontal = c.horizontal;
        box.vertical = c.vertical;
        const TextLayout layout = Layout(text, box);
        const int columnShift = layout.quads[0].destination.x - topLeft.quads[0].destination.x;
        EXPECT_NEAR(columnShift, c.columnShare * float(rightShift), 1.0f) << int(c.horizontal);
        ExpectSameQuads(
            layout, topLeft, columnShift, c.rowShift,
            "alignment " + std::to_string(int(c.horizontal)) + "/" + std::to_string(int(c.vertical)));
    }
}

TEST_F(TextLayoutTest, CentredLinesAreCentredEachOnItsOwn) {
    TextBox box;
    box.width = 300.0f;
    box.horizontal = HorizontalAlignment::Center;
    // The blank before the break is not part of the first line's width.
    const TextLayout layout = Layout("Note \nPose editing is possible", box);
    ExpectSameQuads(layout, Stacked({"Note", "Pose editing is possible"}, box), 0, 0, "centred");
}

TEST_F(TextLayoutTest, LineSpacingAddsBetweenLines) {
    const TextLayout plain = Layout("A\nB");
    for (const float spacing : {6.0f, -4.0f}) {
        TextBox box;
        box.lineSpacing = spacing;
        const TextLayout spaced = Layout("A\nB", box);
        EXPECT_EQ(spaced.extent.height, plain.extent.height + int(spacing));
        ASSERT_EQ(spaced.quads.size(), 2u);
        EXPECT_EQ(spaced.quads[0].destination, plain.quads[0].destination);
        EXPECT_EQ(spaced.quads[1].destination.y, plain.quads[1].destination.y + int(spacing));
    }
}

TEST_F(TextLayoutTest, ClippingCutsGlyphsAtTheBoxEdges) {
    TextBox box;
    box.width = 150.0f;
    box.height = 30.0f;
    box.wrap = false;
    box.horizontal = HorizontalAlignment::Center;
    box.vertical = VerticalAlignment::Middle;
    const TextLayout overflow = Layout("Standingknee-01 Gymnastic", box, 20);
    box.overflow = TextOverflow::Clip;
    const TextLayout clipped = Layout("Standingknee-01 Gymnastic", box, 20);
    const PixelRect overflowBounds = Bounds(overflow);
    ASSERT_LT(overflowBounds.x, 0);  // the case needs text past both sides
    ASSERT_GT(overflowBounds.x + overflowBounds.width, 150);
    const PixelRect bounds = Bounds(clipped);
    EXPECT_GE(bounds.x, 0);
    EXPECT_LE(bounds.x + bounds.width, 150);
    EXPECT_LT(clipped.quads.size(), overflow.quads.size());
    for (const GlyphQuad& quad : clipped.quads) {
        EXPECT_EQ(quad.source.width, quad.destination.width);
        EXPECT_EQ(quad.source.height, quad.destination.height);
    }
    // Inside the box the clipped text is pixel for pixel the text that runs over.
    RgbaImage fromOverflow(150, 30);
    RgbaImage fromClipped(150, 30);
    CompositeText(overflow, Cache().Atlas(), fromOverflow, 0, 0);
    CompositeText(clipped, Cache().Atlas(), fromClipped, 0, 0);
    EXPECT_EQ(fromClipped.rgba, fromOverflow.rgba);

    // A box as large as the text cuts nothing: no descender or accent is lost.
    for (const std::string text : {"Jumpy quag", "たつ1-01", "ÅÉÎ gjpqy"}) {
        TextBox fitted;
        const TextLayout natural = Layout(text, fitted, 16);
        fitted.width = float(natural.extent.width);
        fitted.height = float(natural.extent.height);
        fitted.overflow = TextOverflow::Clip;
        ExpectSameQuads(Layout(text, fitted, 16), natural, 0, 0, text);
    }
}

TEST_F(TextLayoutTest, MalformedUtf8ShowsReplacementCharactersAndControlsAreDropped) {
    struct Case {
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"\xFF", "\uFFFD"},
        {"Pose\xC3", "Pose\uFFFD"},
        {"\xE3\x81\n\x80", "\uFFFD\n\uFFFD"},
        {"た\xED\xA0\x80つ", "た\uFFFD\uFFFD\uFFFDつ"},
        {"A\tB\r\x01", "AB"},
    };
    for (const Case& c : cases) {
        const TextLayout layout = Layout(c.bytes);
        EXPECT_FALSE(layout.quads.empty()) << c.shown;
        ExpectSameQuads(layout, Layout(c.shown), 0, 0, c.shown);
    }
}

TEST_F(TextLayoutTest, RunsKeepTheirSizeAndColourOnOneBaseline) {
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Color blue{0.0f, 0.0f, 1.0f, 0.5f};
    const std::vector<StyledRun> runs = {{"H", 16, false, red}, {"H", 32, true, blue}};
    const TextLayout layout = LayoutText(Cache(), runs, {});
    ASSERT_EQ(layout.quads.size(), 2u);
    EXPECT_EQ(layout.quads[0].color, red);
    EXPECT_EQ(layout.quads[1].color, blue);
    EXPECT_GT(layout.quads[1].destination.height, layout.quads[0].destination.height * 3 / 2);
    // "H" stands on the baseline at both sizes, and the line is as tall as the larger size's.
    EXPECT_EQ(layout.quads[0].destination.y + layout.quads[0].destination.height,
              layout.quads[1].destination.y + layout.quads[1].destination.height);
    EXPECT_EQ(layout.extent.height, Fonts().Metrics(FontWeight::Bold, 32).lineHeight);
}

TEST_F(TextLayoutTest, KerningMovesTheSecondGlyphOfAPair) {
    // Runs are shaped one by one, so the same glyphs in two runs show the spacing without kerning.
    const std::vector<StyledRun> together = {Run("To", 48)};
    const std::vector<StyledRun> apart = {Run("T", 48), Run("o", 48)};
    const TextLayout kerned = LayoutText(Cache(), together, {});
    const TextLayout unkerned = LayoutText(Cache(), apart, {});
    ASSERT_EQ(kerned.quads.size(), 2u);
    ASSERT_EQ(unkerned.quads.size(), 2u);
    EXPECT_EQ(kerned.quads[0].destination, unkerned.quads[0].destination);
    EXPECT_LE(kerned.quads[1].destination.x, unkerned.quads[1].destination.x - 3);  // 3.5 px at 48 px
}

TEST_F(TextLayoutTest, MeasuringGivesTheExtentOfTheLayout) {
    TextBox narrow;
    narrow.width = 120.0f;
    narrow.lineSpacing = 3.0f;
    for (const std::string& text : {kEnglishNote, kJapaneseRequest, std::string("Standing1-01")}) {
        for (const TextBox& box : {TextBox{}, narrow}) {
            const std::vector<StyledRun> runs = {Run(text, 13), Run(" <b>", 13, true)};
            EXPECT_EQ(MeasureText(Cache(), runs, box), LayoutText(Cache(), runs, box).extent) << text;
        }
    }
    // Without a width every line keeps its length: the widest decides.
    EXPECT_EQ(Width("Note \nPose editing is possible"), Width("Pose editing is possible"));
}

TEST_F(TextLayoutTest, GlyphsAreRenderedOncePerSize) {
    const TextLayout first = Layout("たつ1-01 Standing1-01");
    ASSERT_EQ(Cache().Atlas().Pages().size(), 1u);
    const std::uint64_t revision = Cache().Atlas().Pages()[0].revision;
    EXPECT_EQ(revision, 12u);  // た つ 1 - 0 S t a n d i g: each distinct glyph once
    ExpectSameQuads(Layout("たつ1-01 Standing1-01"), first, 0, 0, "again");
    EXPECT_EQ(Cache().Atlas().Pages()[0].revision, revision);
    Layout("たつ1-01", {}, 20);
    EXPECT_EQ(Cache().Atlas().Pages()[0].revision, revision + 5);
}

TEST_F(TextLayoutTest, ASmallAtlasOverflowsIntoNewPages) {
    GlyphCache cache(Fonts(), 64);
    const std::vector<StyledRun> runs = {Run(kJapaneseRequest, 24)};
    const TextLayout layout = LayoutText(cache, runs, {});
    EXPECT_GT(cache.Atlas().Pages().size(), 4u);
    int highestPage = 0;
    for (const GlyphQuad& quad : layout.quads) highestPage = std::max(highestPage, quad.page);
    EXPECT_EQ(highestPage + 1, int(cache.Atlas().Pages().size()));
    // The same text through the default atlas draws the same picture.
    RgbaImage fromSmall(layout.extent.width, layout.extent.height);
    RgbaImage fromLarge(layout.extent.width, layout.extent.height);
    CompositeText(layout, cache.Atlas(), fromSmall, 0, 0);
    CompositeText(LayoutText(Cache(), runs, {}), Cache().Atlas(), fromLarge, 0, 0);
    EXPECT_EQ(fromSmall.rgba, fromLarge.rgba);
}

}  // namespace
}  // namespace kelvaro::text
