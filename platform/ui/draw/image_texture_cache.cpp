#include "platform/ui/draw/image_texture_cache.h"

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/gpu_texture.h"

namespace kelvaro::ui {
namespace {

// Scales the colour bytes by alpha / 255 in place, rounding to nearest: 200 at alpha 128 becomes
// (25600 + 127) / 255 = 100.
void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = std::uint8_t((rgba[i + c] * alpha + 127) / 255);
    }
}

std::string Describe(const render::Texture& picture) {
    const std::string name = picture.name.empty() ? "(unnamed)" : picture.name;
    return "interface picture " + name + " (" + std::to_string(picture.width) + " x " +
           std::to_string(picture.height) + ")";
}

}  // namespace

ImageTextureCache::ImageTextureCache() : limits_(render::GpuLimits::Query()) {}

GLuint ImageTextureCache::TextureFor(const render::TexturePtr& picture) {
    if (!picture) return 0;
    Entry& entry = entries_[picture.get()];
    // A new entry's empty weak reference locks to null, which cannot equal the non-null picture,
    // so the first request uploads.
    const bool samePicture = entry.picture.lock() == picture;
    if (!samePicture || entry.revision != picture->revision) {
        entry.picture = picture;
        // Recorded before the upload, so a failed one is not tried and logged again until the
        // revision changes.
        entry.revision = picture->revision;
        Upload(*picture, entry);
    }
    return entry.texture.id();
}

void ImageTextureCache::Upload(const render::Texture& picture, Entry& entry) {
    ++uploads_;
    entry.texture.Reset();
    if (!picture.IsValid()) {
        LogWarning(Describe(picture) + " is not drawn: its pixels do not match its size");
        return;
    }
    if (picture.width > limits_.maxTextureSize || picture.height > limits_.maxTextureSize) {
        LogWarning(Describe(picture) + " is not drawn: larger than this GPU's " +
                   std::to_string(limits_.maxTextureSize) + " pixel limit");
        return;
    }
    // The interface blends premultiplied colours as they are stored, not as sRGB.
    render::Texture premultiplied = picture;
    Premultiply(premultiplied.rgba);
    premultiplied.srgb = false;
    entry.texture = render::UploadTexture(premultiplied, limits_);
}

void ImageTextureCache::DropFreed() {
    std::erase_if(entries_, [](const auto& item) { return item.second.picture.expired(); });
}

}  // namespace kelvaro::ui
