// Packing glyph images into atlas pages: pixels land where the place says, places never overlap,
// a full page opens a new one, and each change bumps the page's revision.
#include "platform/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kelvaro::text {
namespace {

// A w × h image whose every pixel holds `value`, with `extra` unused bytes at the end of each row.
std::vector<std::uint8_t> Filled(int w, int h, std::uint8_t value, int extra = 0) {
    std::vector<std::uint8_t> pixels(std::size_t((w + extra) * h), 0xEE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[std::size_t(y * (w + extra) + x)] = value;
    return pixels;
}

std::uint8_t PixelAt(const AtlasPage& page, int x, int y) {
    return page.coverage[std::size_t(y * page.width + x)];
}

// The place plus its one-pixel gap, which no other place may touch.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    return a.page == b.page && a.x < b.x + b.width + 1 && b.x < a.x + a.width + 1 &&
           a.y < b.y + b.height + 1 && b.y < a.y + a.height + 1;
}

TEST(GlyphAtlas, CopiesImagesIntoSeparatePlacesAndCountsRevisions) {
    GlyphAtlas atlas(64);
    EXPECT_TRUE(atlas.Pages().empty());
    std::vector<AtlasRect> places;
    for (int i = 0; i < 12; ++i) {
        const int w = 5 + i % 4;
        const int h = 9 + i % 3;
        const std::vector<std::uint8_t> pixels = Filled(w, h, std::uint8_t(10 + i), 3);
        const std::optional<AtlasRect> place = atlas.Add(w, h, pixels.data(), w + 3);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->width, w);
        EXPECT_EQ(place->height, h);
        places.push_back(*place);
    }
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const AtlasPage& page = atlas.Pages()[0];
    EXPECT_EQ(page.revision, 12u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const AtlasRect& place = places[i];
        EXPECT_LE(place.x + place.width, page.width);
        EXPECT_LE(place.y + place.height, page.height);
        for (int y = 0; y < place.height; ++y)
            for (int x = 0; x < place.width; ++x) ASSERT_EQ(PixelAt(page, place.x + x, place.y + y), 10 + i);
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(place, places[j])) << i << " and " << j;
    }
}

TEST(GlyphAtlas, OpensANewPageWhenFullAndKeepsEarlierPlaces) {
    GlyphAtlas atlas(32);
    const std::vector<std::uint8_t> pixels = Filled(15, 15, 200);
    std::vector<AtlasRect> places;
    for (int i = 0; i < 5; ++i) places.push_back(atlas.Add(15, 15, pixels.data(), 15).value());
    // Four 15-pixel images with their gaps fill a 32-pixel page; the fifth starts a second page.
    ASSERT_EQ(atlas.Pages().size(), 2u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(places[std::size_t(i)].page, 0);
    EXPECT_EQ(places[4].page, 1);
    EXPECT_EQ(atlas.Pages()[0].revision, 4u);
    EXPECT_EQ(atlas.Pages()[1].revision, 1u);
    EXPECT_EQ(PixelAt(atlas.Pages()[0], places[3].x, places[3].y), 200);
}

TEST(GlyphAtlas, RefusesEmptyAndOversizedImages) {
    GlyphAtlas atlas(16);
    const std::vector<std::uint8_t> pixels = Filled(16, 16, 1);
    EXPECT_FALSE(atlas.Add(0, 4, pixels.data(), 0));
    EXPECT_FALSE(atlas.Add(16, 4, pixels.data(), 16));  // no room for the gap
    EXPECT_TRUE(atlas.Pages().empty());
    EXPECT_TRUE(atlas.Add(15, 15, pixels.data(), 16));
}

}  // namespace
}  // namespace kelvaro::text
