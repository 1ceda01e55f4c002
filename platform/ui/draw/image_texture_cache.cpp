#include "platform/ui/draw/image_texture_cache.h"

#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace kelvaro::ui {
namespace {

GLint WrapMode(render::TextureWrap wrap) {
    switch (wrap) {
        case render::TextureWrap::Repeat:
            return GL_REPEAT;
        case render::TextureWrap::ClampToEdge:
            return GL_CLAMP_TO_EDGE;
        case render::TextureWrap::MirroredRepeat:
            return GL_MIRRORED_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}

std::vector<std::uint8_t> Premultiplied(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) out[i + c] = std::uint8_t((rgba[i + c] * alpha + 127) / 255);
        out[i + 3] = std::uint8_t(alpha);
    }
    return out;
}

std::string Describe(const render::Texture& picture) {
    const std::string name = picture.name.empty() ? "(unnamed)" : picture.name;
    return "interface picture " + name + " (" + std::to_string(picture.width) + " x " +
           std::to_string(picture.height) + ")";
}

}  // namespace

ImageTextureCache::ImageTextureCache() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
}

GLuint ImageTextureCache::TextureFor(const render::TexturePtr& picture) {
    if (!picture) return 0;
    Entry& entry = entries_[picture.get()];
    const bool samePicture = entry.picture.lock() == picture;
    if (!samePicture || entry.revision != picture->revision) {
        entry.picture = picture;
        entry.revision = picture->revision;
        Upload(*picture, entry);
    }
    return entry.texture.id();
}

void ImageTextureCache::Upload(const render::Texture& picture, Entry& entry) const {
    entry.texture.Reset();
    if (!picture.IsValid()) {
        LogWarning(Describe(picture) + " is not drawn: its pixels do not match its size");
        return;
    }
    if (picture.width > maxTextureSize_ || picture.height > maxTextureSize_) {
        LogWarning(Describe(picture) + " is not drawn: larger than this GPU's " +
                   std::to_string(maxTextureSize_) + " pixel limit");
        return;
    }
    entry.texture = render::NewGlTexture();
    glBindTexture(GL_TEXTURE_2D, entry.texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top row first: texture coordinate t = 0 is the picture's top edge.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(picture.rgba).data());
    const bool linear = picture.filter == render::TextureFilter::Linear;
    GLint minFilter = linear ? GL_LINEAR : GL_NEAREST;
    if (picture.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(picture.wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(picture.wrapV));
    glBindTexture(GL_TEXTURE_2D, 0);
}

void ImageTextureCache::DropFreed() {
    std::erase_if(entries_, [](const auto& item) { return item.second.picture.expired(); });
}

}  // namespace kelvaro::ui
