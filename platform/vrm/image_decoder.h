// Decodes one encoded image into 8-bit RGBA: PNG (png_decoder.h) and JPEG (libjpeg-turbo), the two formats
// glTF names, straight into the image's buffer. Any other format is refused as unreadable.
// Reads the header first, so an image larger than the limit is refused before any pixel is decoded;
// the importer reads every header first to check the load's total pixel budget.
// Safe to call from several threads at once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/vrm/load_error.h"

namespace kelvaro::vrm {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom
};

// One entry per image of a model; nothing for an image that is not decoded.
using DecodedImageList = std::vector<std::optional<LoadResult<DecodedImage>>>;

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size from the image's header, without decoding it. ParseError for data that cannot be read,
// OverLimit when a side exceeds maxDimension.
LoadResult<ImageSize> ReadImageSize(std::span<const std::uint8_t> encoded, int maxDimension);

// ReadImageSize's errors, and OverLimit when memory runs out while decoding.
LoadResult<DecodedImage> DecodeImage(std::span<const std::uint8_t> encoded, int maxDimension);

}  // namespace kelvaro::vrm
