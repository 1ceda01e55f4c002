// PNG encoding of 8-bit RGBA images, alpha included, into bytes in memory: PNG row filters chosen here and
// one zlib stream from libdeflate, written as a single IDAT chunk. Does not write interlaced, palette or
// 16-bit files, nor any metadata chunk.
//
// The default settings are tuned for rendered pictures (large flat areas, toon shading): libdeflate's
// quickest level, and a filter chosen per row from a sample of it. Rows that mostly repeat their neighbours
// (a studio backdrop) stay unfiltered, since level 1 finds those repeats fastest; smooth rows without
// repeats are filtered, which makes them smaller. On studio pictures that costs the time and size of an
// unfiltered level-1 encode, about a sixth of libpng's default time for a tenth more bytes (bench/png).
//
// Safe to call from several threads. Each thread keeps its compressor and scratch space (about twice the
// pixels of the largest picture it encoded) for its next encode, so captures do not allocate them again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/render_result.h"
#include "platform/render/texture.h"

namespace kelvaro::render {

enum class PngRowFilter {
    None,
    Sub,       // each byte minus the one to its left
    Up,        // each byte minus the one above
    Paeth,     // each byte minus the nearest of left, above and upper left
    Adaptive,  // per row, the filter with the smallest residuals on a sample of the row
};

struct PngSettings {
    int zlibLevel = 1;  // libdeflate's levels: 0 (store), 1 (quickest) to 12 (smallest); -1: 6
    PngRowFilter rowFilter = PngRowFilter::Adaptive;
};

RenderResult<std::vector<std::uint8_t>> EncodePng(const Texture& image, const PngSettings& settings = {});

}  // namespace kelvaro::render
