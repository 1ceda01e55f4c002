// Texture uploads: images as 2D textures (sRGB or linear, with the image's wrap and filter modes and
// mipmaps), lookup-table strips as 3D textures, and the 1 x 1 stand-ins used where a material names no image.
#pragma once

#include <cstdint>

#include "platform/render/gl_handle.h"
#include "platform/render/gpu_limits.h"
#include "platform/render/texture.h"

namespace kelvaro::render {

struct GpuTexture {
    GlTexture texture;
    int lutSize = 0;  // for lookup tables: the table's N
};

// An empty handle for an image that is not valid or too large for this GPU.
GlTexture UploadTexture(const Texture& image, const GpuLimits& limits);

// An empty handle for an image that is not a lookup-table strip.
GpuTexture UploadLut(const Texture& strip);

GlTexture SolidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace kelvaro::render
