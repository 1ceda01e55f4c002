// Collects the interface's quads for one frame, in draw order, into one vertex list and as few
// draw batches as the state changes allow.
//
// Quads with an empty rectangle or a transparent colour are dropped, and so are quads entirely outside
// the current clip rectangle.
//
// A batch ends only where the next quad needs another image texture, another glyph atlas page or
// another clip rectangle than the quads before it; shapes need no texture and join any batch, so a
// screen of panels, buttons and labels on one atlas page is a single draw call. Nothing here touches
// GL: textures are named by id.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/engine/color.h"
#include "platform/ui/draw/ui_vertex.h"
#include "platform/ui/screen_rect.h"

namespace kelvaro::ui {

// A scissor rectangle in whole framebuffer pixels, origin at the bottom-left corner.
struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

struct UiQuad {
    DrawMode mode = DrawMode::Shape;
    ScreenRect rect;            // the shape's own rectangle, in framebuffer pixels
    glm::vec2 texMin{0.0f};     // texture coordinates at rect.min
    glm::vec2 texMax{0.0f};     // texture coordinates at rect.max
    Color color;                // straight alpha, every opacity already applied
    float cornerRadius = 0.0f;  // pixels; clamped to half the shorter side
    float borderWidth = 0.0f;   // pixels; > 0 draws only a ring this wide inside the outline
    float strokeWidth = 0.0f;   // pixels, for check marks and strokes
    glm::vec2 segment{0.0f};    // pixels from the centre to one end of a stroke (the other end is opposite)
    float softness = 1.0f;      // pixels over which the edge fades (anti-aliasing, or a shadow's blur)
    GLuint image = 0;           // for DrawMode::Image
    int glyphPage = -1;         // for DrawMode::Glyph
};

struct UiBatch {
    GLuint image = 0;              // 0: no quad of the batch samples an image
    int glyphPage = -1;            // -1: no quad of the batch samples the atlas
    std::optional<ClipRect> clip;  // none: the whole framebuffer
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

class QuadBatcher {
public:
    void Clear();
    // Clips the quads added from now on to this rectangle (none: no clipping).
    void SetClip(const std::optional<ScreenRect>& clip);
    void Add(const UiQuad& quad);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }

private:
    bool Visible(const ScreenRect& area) const;
    UiBatch& BatchFor(const UiQuad& quad);

    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    std::optional<ClipRect> clip_;
};

}  // namespace kelvaro::ui
