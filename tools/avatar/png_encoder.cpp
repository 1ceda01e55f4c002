/*
 * Encodes with two calls to libpng, the first to learn the size and the second to fill the buffer;
 * a failure in either returns the message and no bytes.
 */
#include "tools/avatar/png_encoder.h"

#include <png.h>

#include <cstring>

namespace kelvaro::avatar {

PngResult EncodePng(const Image& image) {
    // libpng's simplified API reports errors through the image struct instead of longjmp.
    png_image header;
    std::memset(&header, 0, sizeof header);
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(image.width);
    header.height = static_cast<png_uint_32>(image.height);
    header.format = PNG_FORMAT_RGBA;

    PngResult result;
    png_alloc_size_t size = 0;
    // A null buffer asks only for the size. Row stride 0 means tightly packed rows, so `rgba` must
    // hold width × height × 4 bytes.
    if (!png_image_write_to_memory(&header, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
        result.error = header.message;
        return result;
    }
    result.bytes.resize(size);
    if (!png_image_write_to_memory(&header, result.bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        result.bytes.clear();
        result.error = header.message;
        return result;
    }
    // The second call sets `size` to the bytes really written.
    result.bytes.resize(size);
    return result;
}

}  // namespace kelvaro::avatar
