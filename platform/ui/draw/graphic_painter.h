// Turns one interface graphic into quads for the batcher: an Image (a plain or rounded rectangle, a
// sprite, a check mark or an icon, with its border and drop shadow), a RawImage (a part of a texture), or a
// Text (its glyphs, and the caret of an input field being edited).
//
// The caller has laid the graphic out and says what applies to it from outside: its frame, the
// opacity of its fade groups, the tint of the control it belongs to, and whether it shows a caret.
// Graphics of other kinds are not drawn.
#pragma once

#include "platform/engine/color.h"
#include "platform/text/glyph_cache.h"
#include "platform/ui/draw/icon.h"
#include "platform/ui/draw/image_texture_cache.h"
#include "platform/ui/draw/quad_batcher.h"
#include "platform/ui/draw/text_layout_cache.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kelvaro::ui {

struct PaintContext {
    RectFrame frame;
    float opacity = 1.0f;                // of the fade groups above the graphic
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};  // of the control whose target it is
    bool caretVisible = false;           // a text being edited, in the visible half of the blink
};

class GraphicPainter {
public:
    GraphicPainter(QuadBatcher& batcher, ImageTextureCache& images, TextLayoutCache& layouts,
                   const text::GlyphCache& glyphs)
        : batcher_(batcher), images_(images), layouts_(layouts), glyphs_(glyphs) {}

    void Paint(Graphic& graphic, const PaintContext& context);

private:
    void PaintImage(const Image& image, const PaintContext& context);
    void PaintIcon(const Image& image, const Icon& icon, const PaintContext& context);
    void PaintRawImage(const RawImage& image, const PaintContext& context);
    void PaintText(Text& text, const PaintContext& context);
    // The graphic's fill (a sprite or texture when `texture` is not 0), with its shadow and border.
    void PaintPanel(const Graphic& graphic, const PaintContext& context, GLuint texture, glm::vec2 texMin,
                    glm::vec2 texMax);

    QuadBatcher& batcher_;
    ImageTextureCache& images_;
    TextLayoutCache& layouts_;
    const text::GlyphCache& glyphs_;
};

}  // namespace kelvaro::ui
