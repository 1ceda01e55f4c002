// Opening the interface font: found through fontconfig in both weights, and the errors of missing,
// foreign and unreadable files; glyph lookup and rendering at a size.
#include "platform/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/installed_fonts.h"
#include "tests/platform/text/text_test_support.h"

namespace kelvaro::text {
namespace {

// The glyph FreeType's own character map gives for `c` in the face of `family` in a collection file.
std::uint32_t GlyphInCollectionFace(const std::filesystem::path& file, const char* family, char32_t c) {
    // Tries face 0, 1, 2 and so on until one with this family name has the character; FT_New_Face
    // fails past the last face and ends the loop. The result is then 0, the same number as
    // .notdef.
    FT_Library freetype = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&freetype), 0);
    std::uint32_t glyph = 0;
    for (FT_Long index = 0; glyph == 0; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(freetype, file.c_str(), index, &face) != 0) break;
        if (std::string(face->family_name) == family) glyph = FT_Get_Char_Index(face, c);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(freetype);
    return glyph;
}

class FontLibraryTest : public TextTest {
protected:
    // Shapes text that must yield a single glyph. With none it returns 0, which looks like
    // .notdef, but the failed expectation has already marked the test.
    static std::uint32_t OnlyGlyph(FontWeight weight, std::u32string_view text, int pixelSize = 16) {
        const std::vector<ShapedGlyph> glyphs = Fonts().Shape(weight, pixelSize, text);
        EXPECT_EQ(glyphs.size(), 1u);
        return glyphs.empty() ? 0 : glyphs[0].glyphIndex;
    }
};

TEST_F(FontLibraryTest, FindsBothInstalledWeightsOfTheJapaneseFamily) {
    const InstalledFamily installed = FindInstalledFamily(FontLibrary::kFamily);
    ASSERT_TRUE(installed.regular);
    ASSERT_TRUE(installed.bold);
    EXPECT_NE(*installed.regular, *installed.bold);
    EXPECT_FALSE(Fonts().IsBoldSynthetic());
    EXPECT_FALSE(Fonts().Error());
    // The regions' faces of the collection draw 直 in their own forms; the Japanese one must be in use.
    const std::uint32_t japanese = GlyphInCollectionFace(*installed.regular, "Noto Sans CJK JP", U'直');
    const std::uint32_t chinese = GlyphInCollectionFace(*installed.regular, "Noto Sans CJK SC", U'直');
    // Without this the checks below would prove nothing, since a shared glyph would match either
    // face. It also fails if neither face was found, as both numbers are then 0.
    ASSERT_NE(japanese, chinese);
    EXPECT_EQ(OnlyGlyph(FontWeight::Regular, U"直"), japanese);
    // Glyph numbers belong to one font file, so the bold glyph is compared with the bold file's
    // own face.
    EXPECT_EQ(OnlyGlyph(FontWeight::Bold, U"直"),
              GlyphInCollectionFace(*installed.bold, "Noto Sans CJK JP", U'直'));
}

TEST(FontLibraryLookup, AFamilyThatIsNotInstalledHasNoFiles) {
    // Fontconfig's matching offers the nearest font for an unknown name; the lookup must not pass
    // such a substitute off as the family.
    const InstalledFamily installed = FindInstalledFamily("Kelvaro No Such Family");
    EXPECT_FALSE(installed.regular);
    EXPECT_FALSE(installed.bold);
}

struct OpenFailureCase {
    const char* what;
    FontFiles files;
    FontErrorCode code;
    const char* messagePart;
};

TEST(FontLibraryErrors, UnusableFilesGiveAnErrorInsteadOfALibrary) {
    const InstalledFamily installed = FindInstalledFamily(FontLibrary::kFamily);
    ASSERT_TRUE(installed.regular);
    const std::filesystem::path notAFont = std::filesystem::path(KELVARO_SOURCE_DIR) / "CMakeLists.txt";
    const std::filesystem::path missing = "/nonexistent/kelvaro/NotoSansCJK-Regular.ttc";
    // The second case has a good regular file, so its error can only come from the bold one: a
    // bold path that is given but missing fails the whole library, while no bold path, as in the
    // synthetic bold test, is accepted.
    std::vector<OpenFailureCase> cases = {
        {"missing regular file", {missing, {}}, FontErrorCode::CannotOpen, "does not exist"},
        {"missing bold file", {*installed.regular, missing}, FontErrorCode::CannotOpen, "does not exist"},
        {"not a font", {notAFont, {}}, FontErrorCode::CannotOpen, "is not a font"},
    };
    // Any other family's file lacks the Japanese face.
    if (const std::optional<std::filesystem::path> other = FindInstalledFamily("DejaVu Sans").regular)
        cases.push_back({"another family", {*other, {}}, FontErrorCode::FamilyMissing, "Noto Sans CJK JP"});
    for (const OpenFailureCase& c : cases) {
        const FontLibrary fonts = FontLibrary::FromFiles(c.files);
        EXPECT_FALSE(fonts.IsLoaded()) << c.what;
        ASSERT_TRUE(fonts.Error()) << c.what;
        EXPECT_EQ(fonts.Error()->code, c.code) << c.what;
        EXPECT_NE(fonts.Error()->message.find(c.messagePart), std::string::npos) << fonts.Error()->message;
    }
}

TEST(FontLibraryErrors, LayoutWithAnUnloadedLibraryIsEmpty) {
    FontLibrary fonts = FontLibrary::FromFiles({"/nonexistent/font.ttc", {}});
    // The cache is built on a library that failed to load; layout through it must give zero lines,
    // not one empty line.
    GlyphCache cache(fonts);
    const StyledRun runs[] = {{"Standing1-01", 16, false, Color{}}};
    const TextLayout layout = LayoutText(cache, runs, TextBox{100, 30});
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_EQ(layout.lineCount, 0);
    EXPECT_EQ(MeasureText(cache, runs, {}), (TextExtent{0, 0}));
}

TEST_F(FontLibraryTest, ShapingAppliesTheFontsKerning) {
    // Classic kerned pairs; Noto Sans CJK kerns them in its positioning table, by 3 to 6 % of the size.
    for (const std::u32string_view pair : {U"To", U"LT", U"AT"}) {
        const std::vector<ShapedGlyph> glyphs = Fonts().Shape(FontWeight::Regular, 32, pair);
        ASSERT_EQ(glyphs.size(), 2u);
        // Kerning is in 1/64 pixel and sits on the first glyph of the pair. At 32 pixels the bound
        // of one pixel is 3.125 % of the size; at 16 pixels even 6 % would be only 0.96 pixel and
        // miss it.
        EXPECT_LT(glyphs[0].kerning, -64)
            << "pair " << char(pair[0]) << char(pair[1]);  // over a pixel tighter
        EXPECT_EQ(glyphs[0].cluster, 0u);
        EXPECT_EQ(glyphs[1].cluster, 1u);
    }
    // A pair without kerning serves as a control: a fixed offset on all glyphs would pass the loop
    // above but fail here.
    const std::vector<ShapedGlyph> plain = Fonts().Shape(FontWeight::Regular, 32, U"HH");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].kerning, 0);
}

TEST_F(FontLibraryTest, RendersCoverageAtTheRequestedSize) {
    const std::uint32_t glyph = OnlyGlyph(FontWeight::Regular, U"H");
    const std::optional<GlyphImage> small = Fonts().Render(FontWeight::Regular, 11, glyph);
    ASSERT_TRUE(small);
    // Copied before the next Render, so the comparison does not depend on the first image lasting
    // past that call.
    const int smallHeight = small->height;
    const std::optional<GlyphImage> large = Fonts().Render(FontWeight::Regular, 44, glyph);
    ASSERT_TRUE(large);
    // 44 is four times 11, and the bound of three leaves room for rounding to whole pixels: a
    // height of 8 at the small size needs more than 24 at the large one, where about 32 is
    // expected.
    EXPECT_GT(large->height, 3 * smallHeight);
    EXPECT_GT(large->advance, 3 * Fonts().Render(FontWeight::Regular, 11, glyph)->advance);
    // "H" stands on the baseline: its top is its height above it.
    EXPECT_EQ(large->top, large->height);
    const SizeMetrics metrics = Fonts().Metrics(FontWeight::Regular, 44);
    EXPECT_LT(large->height, metrics.ascender);
    EXPECT_GE(metrics.lineHeight, metrics.ascender + metrics.descender - 1);
}

TEST_F(FontLibraryTest, CharactersTheFontLacksUseItsNotdefGlyph) {
    // A private-use character: no font draws it, so the layout shows .notdef, which is a visible box.
    EXPECT_EQ(OnlyGlyph(FontWeight::Regular, U"\uE000"), 0u);
    const TextLayout layout = Layout("\uE000");
    ASSERT_EQ(layout.quads.size(), 1u);
    EXPECT_GT(Ink(layout), 0);
}

TEST(FontLibrarySyntheticBold, WithoutABoldFileBoldIsTheRegularFaceThickened) {
    const InstalledFamily installed = FindInstalledFamily(FontLibrary::kFamily);
    ASSERT_TRUE(installed.regular);
    FontLibrary fonts = FontLibrary::FromFiles({*installed.regular, {}});
    ASSERT_TRUE(fonts.IsLoaded());
    EXPECT_TRUE(fonts.IsBoldSynthetic());
    const std::uint32_t glyph = fonts.Shape(FontWeight::Regular, 32, U"l").at(0).glyphIndex;
    // Bold text shapes to the same glyph number, so the thickening happens in rendering and one
    // number serves both weights.
    EXPECT_EQ(fonts.Shape(FontWeight::Bold, 32, U"l").at(0).glyphIndex, glyph);
    const int regularWidth = fonts.Render(FontWeight::Regular, 32, glyph)->width;
    const std::int32_t regularAdvance = fonts.Render(FontWeight::Regular, 32, glyph)->advance;
    const std::optional<GlyphImage> bold = fonts.Render(FontWeight::Bold, 32, glyph);
    ASSERT_TRUE(bold);
    EXPECT_GT(bold->width, regularWidth);
    // The advance must grow along with the stem, or thickened letters would crowd their
    // neighbours.
    EXPECT_GT(bold->advance, regularAdvance);
}

}  // namespace
}  // namespace kelvaro::text
