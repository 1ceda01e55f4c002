// PNG encoding of 8-bit RGBA images, alpha included, into bytes in memory (libpng).
//
// The default settings are tuned for rendered pictures (large flat areas, toon shading): quick zlib
// compression and no row filter. On a 1080 x 1920 studio picture that is about 6 times faster than
// libpng's own defaults for a file about a quarter larger (bench/render). LibpngDefaults() gives libpng's
// settings, for comparison.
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
    Adaptive,  // every filter tried, the best chosen row by row (libpng's default)
};

struct PngSettings {
    int zlibLevel = 3;  // 0 (store) to 9 (smallest); -1: zlib's default (6)
    PngRowFilter rowFilter = PngRowFilter::None;

    static PngSettings LibpngDefaults() { return {-1, PngRowFilter::Adaptive}; }
};

RenderResult<std::vector<std::uint8_t>> EncodePng(const Texture& image, const PngSettings& settings = {});

}  // namespace kelvaro::render
