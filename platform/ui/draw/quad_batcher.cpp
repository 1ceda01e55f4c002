#include "platform/ui/draw/quad_batcher.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::ui {
namespace {

glm::u8vec4 Premultiplied(const Color& color) {
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    const auto channel = [a](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * a * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b),
            static_cast<std::uint8_t>(std::lround(a * 255.0f))};
}

// Pixels the drawn quad reaches past the shape, so that a soft edge is not cut off.
float Margin(const UiQuad& quad) {
    return quad.mode == DrawMode::Glyph ? 0.0f : std::max(quad.softness, 1.0f);
}

ClipRect ToPixels(const ScreenRect& area) {
    const int x0 = int(std::lround(area.min.x));
    const int y0 = int(std::lround(area.min.y));
    const int x1 = int(std::lround(area.max.x));
    const int y1 = int(std::lround(area.max.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void QuadBatcher::Clear() {
    vertices_.clear();
    batches_.clear();
    clip_.reset();
}

void QuadBatcher::SetClip(const std::optional<ScreenRect>& clip) {
    if (clip) {
        clip_ = ToPixels(*clip);
    } else {
        clip_.reset();
    }
}

bool QuadBatcher::Visible(const ScreenRect& area) const {
    if (!clip_) return true;
    return area.max.x > float(clip_->x) && area.min.x < float(clip_->x + clip_->width) &&
           area.max.y > float(clip_->y) && area.min.y < float(clip_->y + clip_->height);
}

// Looks at the last batch alone, since joining an earlier one would break draw order. A slot still
// unused (image 0, page -1) accepts a first texture: after image 7, a glyph on page 0 joins the
// batch, but image 9 then starts a new one.
UiBatch& QuadBatcher::BatchFor(const UiQuad& quad) {
    const GLuint image = quad.mode == DrawMode::Image ? quad.image : 0;
    const int page = quad.mode == DrawMode::Glyph ? quad.glyphPage : -1;
    if (!batches_.empty()) {
        UiBatch& last = batches_.back();
        const bool imageFits = image == 0 || last.image == 0 || last.image == image;
        const bool pageFits = page < 0 || last.glyphPage < 0 || last.glyphPage == page;
        if (last.clip == clip_ && imageFits && pageFits) {
            if (image != 0) last.image = image;
            if (page >= 0) last.glyphPage = page;
            return last;
        }
    }
    // quadCount() is derived from the vertices, so this must run before the new quad's vertices
    // are appended; it then equals that quad's index.
    batches_.push_back(UiBatch{image, page, clip_, quadCount(), 0});
    return batches_.back();
}

void QuadBatcher::Add(const UiQuad& quad) {
    const glm::vec2 size = quad.rect.size();
    if (size.x <= 0.0f || size.y <= 0.0f || quad.color.a <= 0.0f) return;
    const float margin = Margin(quad);
    const ScreenRect drawn{quad.rect.min - margin, quad.rect.max + margin};
    if (!Visible(drawn)) return;
    BatchFor(quad).quadCount += 1;

    const glm::vec2 halfSize = size * 0.5f;
    const glm::vec2 center = quad.rect.center();
    const float radius = std::clamp(quad.cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
    const bool stroked = quad.mode == DrawMode::CheckMark || quad.mode == DrawMode::Stroke;
    const float shapeSize = stroked ? quad.strokeWidth : radius;
    const glm::vec2 extent = quad.mode == DrawMode::Stroke ? quad.segment : halfSize;
    const glm::vec4 shape(extent, shapeSize, quad.borderWidth);
    const glm::vec2 style(std::max(quad.softness, 0.01f), float(quad.mode));
    const glm::u8vec4 color = Premultiplied(quad.color);
    // Texture coordinates carry on past the shape's edges at the same rate, over the margin.
    const glm::vec2 texPerPixel = (quad.texMax - quad.texMin) / size;
    const glm::vec2 corners[4] = {
        drawn.min, {drawn.max.x, drawn.min.y}, drawn.max, {drawn.min.x, drawn.max.y}};
    for (const glm::vec2& corner : corners) {
        vertices_.push_back(UiVertex{corner, quad.texMin + (corner - quad.rect.min) * texPerPixel,
                                     corner - center, color, shape, style});
    }
}

}  // namespace kelvaro::ui
