// Lays out styled runs of text into positioned glyph quads inside a box, and measures text.
//
// A run is a piece of UTF-8 text in one style (pixel size, bold, colour); the interface's markup is
// turned into runs before it gets here. The layout breaks lines at "\n", and, when wrapping, where a
// line would pass the box's width: at spaces in Latin text and between characters of Japanese
// (line_break.h); a word longer than the line is cut where it reaches the edge. Spaces at the end of a
// line take no room, so they do not shift centred or right-aligned lines. Each line is as tall as the
// font's line height at the largest size on it; lines are aligned left, centred or right in the box,
// and the block of lines top, middle or bottom. Text taller or wider than the box runs past it unless
// the box clips it.
//
// Glyphs are placed on whole pixels (pen positions are kept in 1/64 pixel and rounded per glyph), so
// a quad's destination has the size of its source and text stays crisp when the box itself is placed
// on whole pixels. Coordinates are pixels relative to the box's top-left corner, y pointing down.
//
// Malformed UTF-8 shows as U+FFFD, characters the font lacks as its .notdef glyph, and control
// characters other than "\n" are dropped. Pixel sizes outside 1–256 are clamped. With a font library
// that is not loaded the layout is empty.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/text/glyph_cache.h"

namespace kelvaro::text {

struct StyledRun {
    std::string text;  // UTF-8
    int pixelSize = 16;
    bool bold = false;
    Color color;
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
enum class TextOverflow {
    Overflow,  // glyphs may run past the box
    Clip,      // glyphs are cut at the box's edges
};

struct TextBox {
    float width = 0.0f;  // 0: no width; lines never wrap
    float height = 0.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 0.0f;  // pixels added between lines (negative draws them closer)
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// One glyph to draw: `source` on atlas page `page` copied to `destination` in the box, tinted `color`
// (the coverage scales the colour's alpha).
struct GlyphQuad {
    int page = 0;
    PixelRect source;
    PixelRect destination;
    Color color;
};

// The size of the laid-out lines: the widest line without its trailing spaces, and all lines with
// their spacing.
struct TextExtent {
    int width = 0;
    int height = 0;

    friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    int lineCount = 0;
    TextExtent extent;
};

// Renders the glyphs it needs into the cache's atlas.
TextLayout LayoutText(GlyphCache& cache, std::span<const StyledRun> runs, const TextBox& box);

// The extent LayoutText gives for this box (only its width, wrap and line spacing matter). With a box
// of width 0 it is the text's preferred size: every line as long as its text.
TextExtent MeasureText(GlyphCache& cache, std::span<const StyledRun> runs, const TextBox& box);

}  // namespace kelvaro::text
