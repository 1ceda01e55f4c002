// The glyph atlas's pages as single-channel GL textures (coverage in the red channel), uploaded when a
// page first appears and again whenever its revision changes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/gl_handle.h"
#include "platform/text/glyph_atlas.h"

namespace kelvaro::ui {

class GlyphPageTextures {
public:
    // Brings the textures up to date with the atlas; call after the frame's texts are laid out.
    void Update(const text::GlyphAtlas& atlas);
    // Texture i shows page i.
    std::span<const GLuint> textures() const { return ids_; }

private:
    struct Page {
        render::GlTexture texture;
        std::uint64_t revision = 0;
    };

    std::vector<Page> pages_;
    std::vector<GLuint> ids_;
};

}  // namespace kelvaro::ui
