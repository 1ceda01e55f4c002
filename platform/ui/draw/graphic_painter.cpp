#include "platform/ui/draw/graphic_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/ui/draw/check_mark.h"
#include "platform/ui/draw/drop_shadow.h"
#include "platform/ui/draw/icon_pieces.h"
#include "platform/ui/draw/shape_style.h"
#include "platform/ui/draw/text_format.h"

namespace kelvaro::ui {
namespace {

// Opacity scales only the alpha, so fading does not darken the colour.
Color Tinted(const Color& color, const Color& tint, float opacity) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * opacity};
}

// Pixels per canvas unit of the graphic, on each axis.
glm::vec2 UnitPixels(const RectFrame& frame) {
    // The sign of the scale only tells mirroring, so it is dropped for lengths.
    return glm::abs(frame.scale);
}
float UnitPixel(const RectFrame& frame) {
    // Lengths with a single value for both axes, such as a radius or stroke, use the smaller
    // scale: (2, 1.5) gives 1.5.
    return std::min(UnitPixels(frame).x, UnitPixels(frame).y);
}

// A component of the graphic's object that takes part in drawing only while enabled.
template <class T>
const T* EnabledOn(const Graphic& graphic) {
    const T* found = graphic.gameObject().GetComponent<T>();
    return found != nullptr && found->enabled() ? found : nullptr;
}

// Texture coordinates at the rectangle's lower-left and upper-right corners, mirrored with the frame.
void MirrorWithFrame(const RectFrame& frame, glm::vec2& texMin, glm::vec2& texMax) {
    // Swapping the coordinates flips the picture while the rectangle stays as it is: with scale.x
    // = -1, corners (0, 1) and (1, 0) become (1, 1) and (0, 0).
    if (frame.scale.x < 0.0f) std::swap(texMin.x, texMax.x);
    if (frame.scale.y < 0.0f) std::swap(texMin.y, texMax.y);
}

text::TextBox BoxFor(const Graphic& graphic, glm::vec2 size, float unitHeight) {
    text::TextBox box;
    box.width = size.x;
    box.height = size.y;
    if (const TextFormat* format = EnabledOn<TextFormat>(graphic)) {
        box.horizontal = format->horizontal;
        box.vertical = format->vertical;
        box.wrap = format->wrap;
        box.overflow = format->clip ? text::TextOverflow::Clip : text::TextOverflow::Overflow;
        box.lineSpacing = format->lineSpacing * unitHeight;
    } else {
        // Without an enabled TextFormat the text is centred both ways; wrapping, overflow and line
        // spacing keep TextBox's defaults.
        box.horizontal = text::HorizontalAlignment::Center;
        box.vertical = text::VerticalAlignment::Middle;
    }
    return box;
}

// The caret after the text's last character, as tall as a line, for one-line fields.
ScreenRect CaretRect(const LaidOutText& laidOut, const text::TextBox& box, glm::vec2 topLeft, float unit) {
    // At least one pixel, so the caret does not vanish at small scales: a unit of 2 gives 3
    // pixels, a unit of 0.2 would round to 0.
    const float width = std::max(1.0f, std::round(1.5f * unit));
    const float used = float(laidOut.layout.extent.width);
    float x = topLeft.x;
    switch (box.horizontal) {
        case text::HorizontalAlignment::Left:
            x += used;
            break;
        case text::HorizontalAlignment::Center:
            // The end of centred text: in a box 200 wide, text 80 wide runs from 60 to 140, and
            // (200 + 80) / 2 = 140.
            x += std::round((box.width + used) * 0.5f);
            break;
        case text::HorizontalAlignment::Right:
            x += box.width;
            break;
    }
    const float lineHeight = float(laidOut.lineHeight);
    // Empty text may have no height, so the block counts as at least one line and the caret keeps
    // its place.
    const float blockHeight = std::max(float(laidOut.layout.extent.height), lineHeight);
    float blockTop = 0.0f;
    switch (box.vertical) {
        case text::VerticalAlignment::Top:
            break;
        case text::VerticalAlignment::Middle:
            blockTop = std::round((box.height - blockHeight) * 0.5f);
            break;
        case text::VerticalAlignment::Bottom:
            blockTop = box.height - blockHeight;
            break;
    }
    const float bottom = topLeft.y - blockTop - blockHeight;
    // The caret stands on the block's last line. With a box 40 high and one line of 20, centred,
    // it spans from 30 to 10 pixels below the top.
    return {{x, bottom}, {x + width, bottom + lineHeight}};
}

}  // namespace

void GraphicPainter::Paint(Graphic& graphic, const PaintContext& context) {
    // A graphic of any other type draws nothing.
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        PaintText(*text, context);
    } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        PaintImage(*image, context);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        PaintRawImage(*raw, context);
    }
}

void GraphicPainter::PaintImage(const Image& image, const PaintContext& context) {
    if (const CheckMark* mark = EnabledOn<CheckMark>(image)) {
        UiQuad quad;
        quad.mode = DrawMode::CheckMark;
        quad.rect = context.frame.screenRect();
        quad.color = Tinted(image.color, context.tint, context.opacity);
        quad.strokeWidth = mark->strokeWidth * UnitPixel(context.frame);
        batcher_.Add(quad);
        return;
    }
    if (const Icon* icon = EnabledOn<Icon>(image)) {
        PaintIcon(image, *icon, context);
        return;
    }
    if (!image.sprite) {
        PaintPanel(image, context, 0, {}, {});
        return;
    }
    const GLuint texture = images_.TextureFor(image.sprite);
    if (texture == 0) return;
    PaintPanel(image, context, texture, {0.0f, 1.0f}, {1.0f, 0.0f});
}

void GraphicPainter::PaintIcon(const Image& image, const Icon& icon, const PaintContext& context) {
    const ScreenRect rect = context.frame.screenRect();
    const glm::vec2 centre = rect.center();
    const float half = std::min(rect.size().x, rect.size().y) * 0.5f;
    const float stroke = icon.strokeWidth * UnitPixel(context.frame);
    const auto at = [&](IconPoint point) { return centre + glm::vec2(point.x, point.y) * half; };
    const auto square = [](glm::vec2 middle, glm::vec2 halfSize) -> ScreenRect {
        return {middle - halfSize, middle + halfSize};
    };
    UiQuad quad;
    quad.color = Tinted(image.color, context.tint, context.opacity);
    for (const IconPiece& piece : IconPieces(icon.shape)) {
        const float width = stroke * piece.weight;
        switch (piece.kind) {
            case IconPiece::Kind::Line: {
                const glm::vec2 from = at(piece.a);
                const glm::vec2 to = at(piece.b);
                quad.mode = DrawMode::Stroke;
                quad.segment = (to - from) * 0.5f;
                quad.strokeWidth = width;
                quad.rect = square((from + to) * 0.5f, glm::abs(quad.segment) + width * 0.5f);
                quad.cornerRadius = 0.0f;
                quad.borderWidth = 0.0f;
                break;
            }
            case IconPiece::Kind::Ring:
            case IconPiece::Kind::Dot: {
                const bool ring = piece.kind == IconPiece::Kind::Ring;
                const float outer = piece.radius * half + (ring ? width * 0.5f : 0.0f);
                quad.mode = DrawMode::Shape;
                quad.rect = square(at(piece.a), glm::vec2(outer));
                quad.cornerRadius = outer;
                quad.borderWidth = ring ? width : 0.0f;
                break;
            }
            case IconPiece::Kind::Frame:
                quad.mode = DrawMode::Shape;
                quad.rect = square(at(piece.a), glm::vec2(piece.b.x, piece.b.y) * half + width * 0.5f);
                quad.cornerRadius = piece.radius * half + width * 0.5f;
                quad.borderWidth = width;
                break;
        }
        batcher_.Add(quad);
    }
}

void GraphicPainter::PaintRawImage(const RawImage& image, const PaintContext& context) {
    const GLuint texture = images_.TextureFor(image.texture);
    if (texture == 0) return;
    // uvRect counts from the picture's lower-left corner; the texture's t = 0 is its top row.
    const glm::vec4& uv = image.uvRect;
    // A uvRect of (0, 0.25, 1, 0.5) gives (0, 0.75) at the lower left and (1, 0.25) at the upper
    // right.
    PaintPanel(image, context, texture, {uv.x, 1.0f - uv.y}, {uv.x + uv.z, 1.0f - (uv.y + uv.w)});
}

void GraphicPainter::PaintPanel(const Graphic& graphic, const PaintContext& context, GLuint texture,
                                glm::vec2 texMin, glm::vec2 texMax) {
    const float unit = UnitPixel(context.frame);
    const ShapeStyle* style = EnabledOn<ShapeStyle>(graphic);
    const float radius = style != nullptr ? style->cornerRadius * unit : 0.0f;
    const ScreenRect rect = context.frame.screenRect();
    const Color color = Tinted(graphic.color, context.tint, context.opacity);

    if (const DropShadow* shadow = EnabledOn<DropShadow>(graphic)) {
        UiQuad quad;
        // Uses unsigned scales, so the shadow of a mirrored graphic still falls the same way.
        const glm::vec2 offset = shadow->offset * UnitPixels(context.frame);
        quad.rect = {rect.min + offset, rect.max + offset};
        quad.color = shadow->color;
        // Takes only the alpha from the graphic's final colour: 0.22 under a half-transparent
        // panel becomes 0.11.
        quad.color.a *= color.a;
        quad.cornerRadius = radius;
        quad.softness = std::max(1.0f, shadow->blur * unit);
        batcher_.Add(quad);
    }

    UiQuad fill;
    fill.rect = rect;
    fill.color = color;
    fill.cornerRadius = radius;
    if (texture != 0) {
        fill.mode = DrawMode::Image;
        fill.image = texture;
        MirrorWithFrame(context.frame, texMin, texMax);
        fill.texMin = texMin;
        fill.texMax = texMax;
    }
    batcher_.Add(fill);

    // Added after the fill so that it lies over the fill's edge.
    if (style != nullptr && style->borderWidth > 0.0f) {
        UiQuad border;
        border.rect = rect;
        border.color = Tinted(style->borderColor, context.tint, context.opacity);
        border.cornerRadius = radius;
        border.borderWidth = style->borderWidth * unit;
        batcher_.Add(border);
    }
}

void GraphicPainter::PaintText(Text& text, const PaintContext& context) {
    const glm::vec2 unit = UnitPixels(context.frame);
    // Glyphs are made at their final pixel height instead of being stretched later: font size 14
    // at a vertical scale of 1.5 gives 21.
    const int pixelSize = std::clamp(int(std::lround(text.fontSize * unit.y)),
                                     text::FontLibrary::kMinPixelSize, text::FontLibrary::kMaxPixelSize);
    const ScreenRect rect = context.frame.screenRect();
    const text::TextBox box = BoxFor(text, rect.size(), unit.y);
    const LaidOutText& laidOut = layouts_.LayoutOf(text, pixelSize, box);
    // Whole pixels, so that each glyph lands texel for pixel and stays crisp.
    const glm::vec2 topLeft(std::round(rect.min.x), std::round(rect.max.y));
    const float pageSize = float(glyphs_.Atlas().PageSize());

    for (const text::GlyphQuad& glyph : laidOut.layout.quads) {
        const text::PixelRect& to = glyph.destination;
        const text::PixelRect& from = glyph.source;
        UiQuad quad;
        quad.mode = DrawMode::Glyph;
        quad.glyphPage = glyph.page;
        // Flips the layout's downward y: with the top at 300, a glyph at y = 10 and 12 high spans
        // 278 to 290.
        quad.rect = {{topLeft.x + float(to.x), topLeft.y - float(to.y + to.height)},
                     {topLeft.x + float(to.x + to.width), topLeft.y - float(to.y)}};
        // texMin belongs to the lower-left corner, so it takes the glyph's bottom edge: a source
        // at y = 32 and 12 high gives 44 here and 32 for texMax, each divided by the page size.
        quad.texMin = glm::vec2(float(from.x), float(from.y + from.height)) / pageSize;
        quad.texMax = glm::vec2(float(from.x + from.width), float(from.y)) / pageSize;
        quad.color = Tinted(glyph.color, context.tint, context.opacity);
        batcher_.Add(quad);
    }

    if (context.caretVisible) {
        UiQuad caret;
        // Reuses the box and rounded corner of the glyphs, so the caret lines up with them.
        caret.rect = CaretRect(laidOut, box, topLeft, unit.x);
        caret.color = Tinted(text.color, context.tint, context.opacity);
        batcher_.Add(caret);
    }
}

}  // namespace kelvaro::ui
