// PNG encoding of an Image, in memory, through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/avatar/image.h"

namespace kelvaro::avatar {

struct PngResult {
    std::vector<std::uint8_t> bytes;  // empty on failure
    std::string error;                // libpng's message on failure
};

PngResult EncodePng(const Image& image);

}  // namespace kelvaro::avatar
