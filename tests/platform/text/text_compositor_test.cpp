// Drawing glyph quads into an RGBA image: coverage and colour alpha blend "source over", straight
// alpha; quads partly outside the image draw only what is inside.
#include "platform/text/text_compositor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace kelvaro::text {
namespace {

using Pixel = std::array<int, 4>;

Pixel PixelAt(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[std::size_t((y * image.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

void ExpectNear(const Pixel& actual, const Pixel& expected, const char* what) {
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1) << what << ", channel " << i;
}

// An atlas holding one 3 × 1 image of coverage 255, 128 and 0.
class TextCompositorTest : public testing::Test {
protected:
    TextCompositorTest() {
        const std::uint8_t pixels[] = {255, 128, 0};
        place_ = atlas_.Add(3, 1, pixels, 3).value();
    }

    // The image drawn at (x, y) in `color`.
    TextLayout Strip(int x, int y, Color color) const {
        TextLayout layout;
        layout.quads.push_back(
            GlyphQuad{place_.page, PixelRect{place_.x, place_.y, 3, 1}, PixelRect{x, y, 3, 1}, color});
        return layout;
    }

    GlyphAtlas atlas_{16};
    AtlasRect place_;
};

TEST_F(TextCompositorTest, BlendsCoverageTimesAlphaOverTheImage) {
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Color halfRed{1.0f, 0.0f, 0.0f, 0.5f};
    struct Case {
        const char* what;
        Color background;
        Color text;
        Pixel full, half, none;
    };
    const Case cases[] = {
        {"opaque over white",
         {1, 1, 1, 1},
         red,
         {255, 0, 0, 255},
         {255, 127, 127, 255},
         {255, 255, 255, 255}},
        {"half alpha over white",
         {1, 1, 1, 1},
         halfRed,
         {255, 127, 127, 255},
         {255, 191, 191, 255},
         {255, 255, 255, 255}},
        // Over nothing the colour stays itself and only the alpha follows the coverage.
        {"opaque over transparent", {0, 0, 0, 0}, red, {255, 0, 0, 255}, {255, 0, 0, 128}, {0, 0, 0, 0}},
        {"half alpha over transparent",
         {0, 0, 0, 0},
         halfRed,
         {255, 0, 0, 128},
         {255, 0, 0, 64},
         {0, 0, 0, 0}},
        {"over half-transparent blue",
         {0, 0, 1, 0.5f},
         red,
         {255, 0, 0, 255},
         {170, 0, 85, 192},
         {0, 0, 255, 128}},
    };
    for (const Case& c : cases) {
        RgbaImage image(4, 2, c.background);
        CompositeText(Strip(1, 1, c.text), atlas_, image, 0, 0);
        ExpectNear(PixelAt(image, 1, 1), c.full, c.what);
        ExpectNear(PixelAt(image, 2, 1), c.half, c.what);
        ExpectNear(PixelAt(image, 3, 1), c.none, c.what);
        ExpectNear(PixelAt(image, 1, 0), PixelAt(RgbaImage(1, 1, c.background), 0, 0), c.what);
    }
}

TEST_F(TextCompositorTest, DrawsOnlyThePartInsideTheImage) {
    const Color black{0, 0, 0, 1};
    RgbaImage image(2, 2, Color{1, 1, 1, 1});
    // The origin moves the layout; the strip then starts one pixel left of the image.
    CompositeText(Strip(0, 0, black), atlas_, image, -1, 1);
    ExpectNear(PixelAt(image, 0, 1), {128, 128, 128, 255}, "second pixel of the strip");
    ExpectNear(PixelAt(image, 1, 1), {255, 255, 255, 255}, "third pixel of the strip");
    ExpectNear(PixelAt(image, 0, 0), {255, 255, 255, 255}, "row above");
    // Wholly outside: nothing happens.
    const std::vector<std::uint8_t> before = image.rgba;
    CompositeText(Strip(5, -3, black), atlas_, image, 0, 0);
    CompositeText(Strip(0, 0, black), atlas_, image, -3, 5);
    EXPECT_EQ(image.rgba, before);
}

}  // namespace
}  // namespace kelvaro::text
