// Writes the cell labels of a contact sheet with the interface font (platform/text): one line, centred
// in its strip, cut at the strip's edges.
#pragma once

#include <memory>
#include <string>

#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "platform/text/font_library.h"
#include "platform/text/glyph_cache.h"

namespace kelvaro::contact_sheet {

class SheetLabels {
public:
    // Opens the installed font; when it is missing, IsReady() is false and Error() says why.
    SheetLabels();

    bool IsReady() const { return fonts_.IsLoaded(); }
    std::string Error() const;

    // Draws `text` (UTF-8) in dark grey over the strip `area` of `sheet`.
    void Draw(const std::string& text, const render::PixelRect& area, render::Texture& sheet);

private:
    text::FontLibrary fonts_;
    std::unique_ptr<text::GlyphCache> cache_;
};

}  // namespace kelvaro::contact_sheet
