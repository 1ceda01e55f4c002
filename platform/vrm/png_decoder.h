// Decodes a PNG file into 8-bit RGBA with libdeflate, straight into the picture's buffer: every colour
// type and bit depth of the PNG standard, palettes and transparency (tRNS), interlaced (Adam7) or not.
// 16-bit samples keep their high byte; gamma and colour-profile chunks are not applied (glTF textures are
// sRGB or linear data as they stand), and chunk checksums are not checked (as image viewers do not).
// Scratch buffers are kept per thread, so decoding many images allocates only the pictures themselves;
// safe to call from several threads at once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/result.h"

namespace kelvaro::vrm {

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom
};

bool IsPng(std::span<const std::uint8_t> bytes);
// The size the IHDR chunk states; nothing when the bytes do not begin like a PNG file.
std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> png);
// The picture, or what is wrong with the file in a few words. The caller checks the size (ReadPngSize)
// against its limits first: the picture's buffer is allocated at the stated size.
Result<PngPicture, std::string> DecodePng(std::span<const std::uint8_t> png);

}  // namespace kelvaro::vrm
