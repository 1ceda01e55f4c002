// Glyph images packed into a few single-channel pages: plain CPU images of 8-bit coverage (0 empty,
// 255 fully covered), rows top to bottom. The renderer uploads a page on first use and again whenever
// its `revision` changes; this module holds no GL state.
//
// Images are packed on shelves (rows of images of about the same height) with one empty pixel between
// neighbours, so sampling at an image's edge never picks up its neighbour. When the newest page is full
// a new page is opened; places handed out never move, so earlier layouts stay valid. Pages are never
// emptied: the interface draws a bounded set of characters at a few sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro::text {

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width * height bytes
    std::uint64_t revision = 0;          // bumped after every change of the pixels
};

// A place in the atlas, in pixels of one page.
struct AtlasRect {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;

    // Pages are square, `pageSize` pixels a side.
    explicit GlyphAtlas(int pageSize = kDefaultPageSize);

    // Copies a width × height coverage image (rows `pitch` bytes apart) into free space. None when the
    // image is empty or larger than a page.
    std::optional<AtlasRect> Add(int width, int height, const std::uint8_t* pixels, int pitch);

    const std::vector<AtlasPage>& Pages() const { return pages_; }
    int PageSize() const { return pageSize_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    // A place for an image with its gap, on the newest page; none when that page is full.
    std::optional<AtlasRect> FindSpace(int width, int height);
    void OpenPage();

    int pageSize_;
    std::vector<AtlasPage> pages_;
    std::vector<Shelf> shelves_;  // of the newest page
};

}  // namespace kelvaro::text
