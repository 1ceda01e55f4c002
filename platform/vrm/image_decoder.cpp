/*
 * Decodes in two passes over the same bytes: the header gives the size to check, then the pixels
 * are decoded and copied into a vector the caller owns. Each failure becomes a LoadError.
 */
#include "platform/vrm/image_decoder.h"

#include <limits>
#include <string>

// The one place stb_image is compiled. Static, so it cannot clash with the shared copy tinygltf links.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace kelvaro::vrm {

LoadResult<DecodedImage> DecodeImage(std::span<const std::uint8_t> encoded, int maxDimension) {
    if (encoded.empty()) return LoadError{LoadErrorCode::ParseError, "image has no data"};
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (encoded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return LoadError{LoadErrorCode::OverLimit, "encoded image above 2 GiB"};
    }
    const int size = static_cast<int>(encoded.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(encoded.data(), size, &width, &height, &channels) == 0) {
        return LoadError{LoadErrorCode::ParseError,
                         std::string("image cannot be read: ") + stbi_failure_reason()};
    }
    if (width <= 0 || height <= 0 || width > maxDimension || height > maxDimension) {
        return LoadError{LoadErrorCode::OverLimit,
                         "image of " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels, above the limit of " + std::to_string(maxDimension) + " per side"};
    }
    // The final 4 asks for RGBA whatever the file stores; `channels` still receives the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(encoded.data(), size, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return LoadError{LoadErrorCode::ParseError,
                         std::string("image cannot be decoded: ") + stbi_failure_reason()};
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    // Widening before the multiplication keeps the product out of int range trouble: 8192 x 8192 x
    // 4 is 268435456 bytes, but a higher limit could pass the int maximum.
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace kelvaro::vrm
