/*
 * Encodes an RGBA image as PNG bytes in memory through libpng. EncodePng checks the image and owns
 * the output vector and the error text; WritePng drives libpng, which calls back into AppendBytes
 * for output and OnError for failures. An error jumps out of libpng to WritePng's setjmp, which
 * frees the structs and returns false, and EncodePng turns that into a RenderError.
 */
#include "platform/render/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

namespace kelvaro::render {
namespace {

// A fixed array, so OnError can store text without allocating. It lives in EncodePng's frame and
// thus survives the jump.
struct ErrorText {
    char message[256] = {};
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    // Copies at most 255 characters; the zeroed last byte keeps longer messages terminated.
    std::strncpy(error->message, message, sizeof error->message - 1);
    // libpng does not allow an error handler to return, so control has to leave by the jump.
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

int FilterBits(PngRowFilter filter) {
    switch (filter) {
        case PngRowFilter::None:
            return PNG_FILTER_NONE;
        case PngRowFilter::Sub:
            return PNG_FILTER_SUB;
        case PngRowFilter::Up:
            return PNG_FILTER_UP;
        case PngRowFilter::Adaptive:
            // Lets libpng choose a filter for each row.
            return PNG_ALL_FILTERS;
    }
    return PNG_ALL_FILTERS;
}

// libpng reports errors by longjmp back here; only plain C values live in this frame between the setjmp
// and the calls that may jump, so nothing is skipped.
bool WritePng(const Texture& image, const PngSettings& settings, std::vector<std::uint8_t>& out,
              ErrorText& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, IgnoreWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must come before the png calls below, since an error in them jumps here. Both pointers are
    // set earlier and not changed in between, so they are still valid for the cleanup.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, settings.zlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, FilterBits(settings.rowFilter));
    png_write_info(png, info);
    // Widened before multiplying so that large images do not overflow int.
    const size_t rowBytes = size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // The cast only satisfies the parameter type; libpng does not modify the row.
        png_write_row(png, const_cast<png_bytep>(image.rgba.data() + size_t(y) * rowBytes));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

RenderResult<std::vector<std::uint8_t>> EncodePng(const Texture& image, const PngSettings& settings) {
    // WritePng reads height rows of width * 4 bytes without checking, so it relies on this test.
    if (!image.IsValid()) {
        return RenderError{RenderErrorCode::BadImage, "the image's pixels do not match its size of " +
                                                          std::to_string(image.width) + " x " +
                                                          std::to_string(image.height)};
    }
    std::vector<std::uint8_t> bytes;
    // One byte per pixel, a quarter of the raw size, is only a starting capacity; the vector grows
    // if the PNG needs more.
    bytes.reserve(size_t(image.width) * size_t(image.height));
    ErrorText error;
    // When libpng's structs cannot be created, WritePng returns false without a message, and the
    // empty text is reported as "out of memory".
    if (!WritePng(image, settings, bytes, error)) {
        return RenderError{
            RenderErrorCode::PngEncode,
            std::string("PNG encoding failed: ") + (error.message[0] ? error.message : "out of memory")};
    }
    return bytes;
}

}  // namespace kelvaro::render
