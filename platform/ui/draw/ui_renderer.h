// Draws the interface (every canvas of a scene and the graphics on it) over the framebuffer that is
// bound, after the stage: call Draw once per frame, last.
//
// Canvases and their graphics are drawn in the interface's draw order (ui_raycaster.h), read from the
// scene's UiRegistry without walking the scene, each graphic at its laid-out rectangle in framebuffer
// pixels (screen pixels, origin at the bottom-left corner, one screen pixel per framebuffer pixel). A
// graphic's opacity is its colour's alpha times its fade groups' alpha; masks (RectMask) clip their subtree
// by scissor; a control's target graphic is tinted by the control's state; an input field being edited shows
// a blinking caret after its text. Style components beside a graphic shape it (shape_style.h, check_mark.h,
// drop_shadow.h, text_format.h). Texts are set in Noto Sans CJK (regular and bold for <b>), coloured by their
// <color> tags.
//
// Colours are display (sRGB-encoded) values blended as they are, "over" with premultiplied alpha, which
// suits the renderer's 8-bit final picture; over a transparent picture the interface's colours keep
// their alpha. Layouts and uploads are kept between frames, so a still interface costs one vertex
// upload and one or a few draw calls per frame. A picture that cannot be uploaded is skipped and
// logged; a font library that is not loaded is logged once and its texts are not drawn.
//
// The renderer needs a current GL context (desktop 3.3 core or ES 3.0) for its whole life, the one it
// was created in. GL state it leaves: see ui_program.h.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/scene.h"
#include "platform/render/render_result.h"
#include "platform/text/font_library.h"
#include "platform/text/glyph_cache.h"
#include "platform/ui/draw/control_visuals.h"
#include "platform/ui/draw/glyph_page_textures.h"
#include "platform/ui/draw/graphic_painter.h"
#include "platform/ui/draw/image_texture_cache.h"
#include "platform/ui/draw/quad_batcher.h"
#include "platform/ui/draw/text_layout_cache.h"
#include "platform/ui/draw/ui_program.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_registry.h"

namespace kelvaro::ui {

// What the last Draw did.
struct UiDrawStats {
    int drawCalls = 0;
    int quads = 0;
    int textsLaidOut = 0;  // texts whose layout had to be made again
};

class UiRenderer {
public:
    // Fails only when the driver rejects the interface program.
    static render::RenderResult<std::unique_ptr<UiRenderer>> Create(text::FontLibrary fonts);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out the frame's interface (uploading pictures and glyphs it needs) without drawing it.
    // `events` gives the controls' states (hover, press, selection); without it controls are drawn
    // normal. The caret blinks on the scene's clock.
    void Prepare(const Scene& scene, const EventSystem* events = nullptr);
    // Draws what the last Prepare laid out over the bound framebuffer.
    void Submit(glm::ivec2 framebufferSize);
    void Draw(const Scene& scene, glm::ivec2 framebufferSize, const EventSystem* events = nullptr) {
        Prepare(scene, events);
        Submit(framebufferSize);
    }
    // The fingerprint of what the last Prepare laid out: equal values draw equal pictures.
    std::uint64_t fingerprint() const { return fingerprint_; }

    const UiDrawStats& stats() const { return stats_; }

private:
    UiRenderer(std::unique_ptr<text::FontLibrary> fonts, UiProgram program);

    void DrawLayer(const CanvasLayer& layer, const EventSystem* events, double time);

    std::unique_ptr<text::FontLibrary> fonts_;
    text::GlyphCache glyphs_;
    TextLayoutCache layouts_;
    ImageTextureCache images_;
    GlyphPageTextures glyphPages_;
    QuadBatcher batcher_;
    ControlVisuals controls_;
    GraphicPainter painter_;
    UiProgram program_;
    UiDrawStats stats_;
    std::uint64_t fingerprint_ = 0;
};

}  // namespace kelvaro::ui
