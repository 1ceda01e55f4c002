// The GL textures of the interface's pictures (Image sprites, RawImage textures), uploaded on first
// use and again whenever a picture's revision changes.
//
// A picture is found by its address and confirmed by a weak reference, so a new picture that happens
// to get the address of a freed one is uploaded afresh, and entries of freed pictures are dropped by
// DropFreed. Pictures are uploaded with premultiplied alpha (so filtering never darkens transparent
// edges) and as plain 8-bit values, not sRGB: the interface blends in display colours. A picture that
// cannot be uploaded (empty, pixels that do not match its size, larger than the GPU allows) gives 0,
// is logged once per revision, and is not drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/gl_handle.h"
#include "platform/render/gpu_limits.h"
#include "platform/render/texture.h"

namespace kelvaro::ui {

class ImageTextureCache {
public:
    // Asks the current context for its largest texture size.
    ImageTextureCache();

    // The texture showing this picture, or 0 when it cannot be shown.
    GLuint TextureFor(const render::TexturePtr& picture);
    void DropFreed();
    std::size_t size() const { return entries_.size(); }
    // How many pictures were uploaded so far: a new count means a picture on screen changed.
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        std::weak_ptr<const render::Texture> picture;
        std::uint64_t revision = 0;
        render::GlTexture texture;  // empty when the upload failed
    };

    void Upload(const render::Texture& picture, Entry& entry);

    std::unordered_map<const render::Texture*, Entry> entries_;
    render::GpuLimits limits_;
    std::uint64_t uploads_ = 0;
};

}  // namespace kelvaro::ui
