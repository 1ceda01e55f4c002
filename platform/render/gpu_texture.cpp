/*
 * Makes GL textures out of pixels held in memory. The functions share one sequence: create a
 * texture, bind it through BindTextureForUpload, set the unpack alignment, send the pixels, then
 * set sampling state. The glTex calls act on whatever is bound to the target, so that order
 * matters and a GL context must be current. Rejected images return before any GL object is
 * created.
 */
#include "platform/render/gpu_texture.h"

#include "platform/render/lookup_table.h"
#include "platform/render/texture_upload_unit.h"

namespace kelvaro::render {
namespace {

// The return after the switch catches a value outside the three named modes, which then repeats.
GLint WrapMode(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Repeat:
            return GL_REPEAT;
        case TextureWrap::ClampToEdge:
            return GL_CLAMP_TO_EDGE;
        case TextureWrap::MirroredRepeat:
            return GL_MIRRORED_REPEAT;
    }
    return GL_REPEAT;
}

}  // namespace

GlTexture UploadTexture(const Texture& image, const GpuLimits& limits) {
    // Checked before creation, because GL refuses an oversized image and would leave a texture
    // without storage.
    if (!image.IsValid() || image.width > limits.maxTextureSize || image.height > limits.maxTextureSize)
        return {};
    GlTexture texture = NewGlTexture();
    BindTextureForUpload(GL_TEXTURE_2D, texture.id());
    // Unpack alignment belongs to the context, not the texture, so an earlier upload may have
    // changed it. With 8, a row of 3 RGBA pixels (12 bytes) would be read as 16 and the rows would
    // drift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top row first, so a top-left (glTF) UV of (0, 0) reads the image's first pixel.
    glTexImage2D(GL_TEXTURE_2D, 0, image.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, image.width, image.height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    const bool linear = image.filter == TextureFilter::Linear;
    GLint minFilter = linear ? GL_LINEAR : GL_NEAREST;
    // Mipmaps are built from level 0, so its pixels must already be there. The mipmapped filters
    // are chosen only here, since without a full chain they make the texture incomplete and
    // unusable for sampling.
    if (image.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(image.wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(image.wrapV));
    return texture;
}

GpuTexture UploadLut(const Texture& strip) {
    const int n = LutStripSize(strip);
    if (n == 0) return {};
    const std::vector<std::uint8_t> volume = LutStripToVolume(strip);
    GpuTexture lut{NewGlTexture(), n};
    BindTextureForUpload(GL_TEXTURE_3D, lut.texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, n, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, volume.data());
    // Linear filtering blends neighbouring table entries. Clamping keeps the ends apart: for N =
    // 16, repeating would mix entry 15 with entry 0 at the edges.
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    return lut;
}

GlTexture SolidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t pixel[4] = {r, g, b, a};
    GlTexture texture = NewGlTexture();
    BindTextureForUpload(GL_TEXTURE_2D, texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // GL's initial minification filter expects mipmaps, so a one-level texture needs this set
    // explicitly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

}  // namespace kelvaro::render
