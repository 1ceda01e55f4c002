/*
 * Places each glyph image on the newest page, row by row on shelves, and copies its pixels there.
 * Add first asks FindSpace for room and, when there is none, calls OpenPage and asks again. The
 * shelves describe the newest page alone, so gaps left on older pages are not filled later.
 */
#include "platform/text/glyph_atlas.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace kelvaro::text {
namespace {

constexpr int kGap = 1;

// A shelf may take an image up to this much shorter than itself before a new shelf is better.
bool ShelfSuits(int shelfHeight, int imageHeight) {
    // Heights here include the gap: a shelf 20 high takes 15 to 20, since 15 * 4 = 20 * 3.
    return imageHeight <= shelfHeight && imageHeight * 4 >= shelfHeight * 3;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {
    assert(pageSize > kGap);
}

std::optional<AtlasRect> GlyphAtlas::Add(int width, int height, const std::uint8_t* pixels, int pitch) {
    assert(pitch >= width);
    // The gap counts too, so a page of 1024 takes images up to 1023 a side. This also guarantees
    // that the search after OpenPage succeeds.
    if (width <= 0 || height <= 0 || width + kGap > pageSize_ || height + kGap > pageSize_)
        return std::nullopt;
    std::optional<AtlasRect> place = pages_.empty() ? std::nullopt : FindSpace(width, height);
    if (!place) {
        OpenPage();
        place = FindSpace(width, height);
    }
    AtlasPage& page = pages_[place->page];
    for (int row = 0; row < height; ++row) {
        std::memcpy(
            &page.coverage[std::size_t(place->y + row) * std::size_t(page.width) + std::size_t(place->x)],
            pixels + std::size_t(row) * std::size_t(pitch), std::size_t(width));
    }
    ++page.revision;
    return place;
}

std::optional<AtlasRect> GlyphAtlas::FindSpace(int width, int height) {
    const int page = int(pages_.size()) - 1;
    for (Shelf& shelf : shelves_) {
        if (ShelfSuits(shelf.height, height + kGap) && shelf.usedWidth + width + kGap <= pageSize_) {
            AtlasRect place{page, shelf.usedWidth, shelf.y, width, height};
            shelf.usedWidth += width + kGap;
            return place;
        }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + height + kGap > pageSize_) return std::nullopt;
    // The gap lies right of and below the image; it stays empty because OpenPage zeroes the page.
    shelves_.push_back(Shelf{top, height + kGap, width + kGap});
    return AtlasRect{page, 0, top, width, height};
}

void GlyphAtlas::OpenPage() {
    AtlasPage page;
    page.width = pageSize_;
    page.height = pageSize_;
    page.coverage.assign(std::size_t(pageSize_) * std::size_t(pageSize_), 0);
    pages_.push_back(std::move(page));
    shelves_.clear();
}

}  // namespace kelvaro::text
