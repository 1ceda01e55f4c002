// Decodes one encoded image (PNG, JPEG, BMP, TGA, GIF, ...) into 8-bit RGBA with stb_image.
// Reads the header first, so an image larger than the limit is refused before any pixel is decoded.
// Safe to call from several threads at once.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/vrm/load_error.h"

namespace kelvaro::vrm {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom
};

// ParseError for data stb_image cannot read, OverLimit when a side exceeds maxDimension.
LoadResult<DecodedImage> DecodeImage(std::span<const std::uint8_t> encoded, int maxDimension);

}  // namespace kelvaro::vrm
