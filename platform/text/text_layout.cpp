#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/line_break.h"
#include "platform/text/utf8.h"

namespace kelvaro::text {
namespace {

struct RunStyle {
    FontWeight weight = FontWeight::Regular;
    int pixelSize = 0;
    SizeMetrics metrics;
};

// A glyph of the text with the character it starts from. "\n" stays in the sequence (with no glyph)
// to end its line.
struct PlacedCharacter {
    char32_t character = 0;
    int run = 0;
    const CachedGlyph* glyph = nullptr;
    std::int32_t kerning = 0;  // change of the pen before this glyph after the previous one, 1/64 px
    std::int32_t xOffset = 0;  // 1/64 px, y up
    std::int32_t yOffset = 0;
    bool startsCluster = true;  // false for the further glyphs of one character, which never part
};

struct PreparedText {
    std::vector<RunStyle> styles;
    std::vector<PlacedCharacter> characters;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;     // after the last character that takes room (trailing spaces excluded)
    std::int64_t width = 0;  // 1/64 px
    SizeMetrics metrics;     // the largest of its characters' sizes
};

int RoundToPixel(std::int64_t sixtyFourths) {
    return int((sixtyFourths + 32) >> 6);
}

bool IsDropped(char32_t c) {
    return c != U'\n' && (c < 0x20 || (c >= 0x7F && c <= 0x9F));
}

// Appends the glyphs of one line's worth of characters in one style.
void AddShaped(GlyphCache& cache, const RunStyle& style, int run, std::u32string_view line,
               PreparedText& text) {
    const std::vector<ShapedGlyph> shaped = cache.Fonts().Shape(style.weight, style.pixelSize, line);
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        PlacedCharacter placed;
        placed.character = line[shaped[i].cluster];
        placed.run = run;
        placed.glyph = &cache.Glyph(style.weight, style.pixelSize, shaped[i].glyphIndex);
        placed.kerning = i > 0 ? shaped[i - 1].kerning : 0;
        placed.xOffset = shaped[i].xOffset;
        placed.yOffset = shaped[i].yOffset;
        placed.startsCluster = i == 0 || shaped[i].cluster != shaped[i - 1].cluster;
        text.characters.push_back(placed);
    }
}

PreparedText Prepare(GlyphCache& cache, std::span<const StyledRun> runs) {
    PreparedText text;
    for (const StyledRun& run : runs) {
        RunStyle style;
        style.weight = run.bold ? FontWeight::Bold : FontWeight::Regular;
        style.pixelSize = std::clamp(run.pixelSize, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
        style.metrics = cache.Fonts().Metrics(style.weight, style.pixelSize);
        const int runIndex = int(text.styles.size());
        text.styles.push_back(style);
        std::u32string characters = DecodeUtf8(run.text);
        std::erase_if(characters, IsDropped);
        std::u32string_view rest = characters;
        while (!rest.empty()) {
            const std::size_t lineEnd = std::min(rest.find(U'\n'), rest.size());
            AddShaped(cache, style, runIndex, rest.substr(0, lineEnd), text);
            if (lineEnd == rest.size()) break;
            PlacedCharacter newline;
            newline.character = U'\n';
            newline.run = runIndex;
            text.characters.push_back(newline);
            rest.remove_prefix(lineEnd + 1);
        }
    }
    return text;
}

// The pen movement that character `i` adds to a line starting at `begin`: no kerning at a line's start.
std::int64_t Step(const PreparedText& text, std::size_t begin, std::size_t i) {
    const PlacedCharacter& c = text.characters[i];
    return (i > begin ? c.kerning : 0) + c.glyph->advance;
}

std::int64_t Advance(const PreparedText& text, std::size_t begin, std::size_t end) {
    std::int64_t width = 0;
    for (std::size_t i = begin; i < end; ++i) width += Step(text, begin, i);
    return width;
}

// The line of characters [begin, end); an empty line takes the size of the character at `begin` (its
// "\n"), or of the text's last character when it ends the text.
Line MakeLine(const PreparedText& text, std::size_t begin, std::size_t end) {
    Line line;
    line.begin = begin;
    line.end = end;
    while (line.end > begin && IsWrappingSpace(text.characters[line.end - 1].character)) --line.end;
    line.width = Advance(text, begin, line.end);
    if (begin == end) {
        line.metrics = text.styles[text.characters[std::min(begin, text.characters.size() - 1)].run].metrics;
        return line;
    }
    for (std::size_t i = begin; i < end; ++i) {
        const SizeMetrics& metrics = text.styles[text.characters[i].run].metrics;
        line.metrics.ascender = std::max(line.metrics.ascender, metrics.ascender);
        line.metrics.descender = std::max(line.metrics.descender, metrics.descender);
        line.metrics.lineHeight = std::max(line.metrics.lineHeight, metrics.lineHeight);
    }
    return line;
}

// Greedy breaking: each line takes as much as fits in `maxWidth` (1/64 px; 0: no wrapping).
std::vector<Line> BreakLines(const PreparedText& text, std::int64_t maxWidth) {
    std::vector<Line> lines;
    if (text.characters.empty()) return lines;
    std::size_t begin = 0;
    std::optional<std::size_t> lastBreak;  // where the current line may end and the next begin
    std::int64_t width = 0;                // of the current line so far, spaces included
    const auto startLine = [&](std::size_t end, std::size_t next) {
        lines.push_back(MakeLine(text, begin, end));
        begin = next;
        lastBreak.reset();
    };
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        const char32_t c = text.characters[i].character;
        if (c == U'\n') {
            startLine(i, i + 1);
            width = 0;
            continue;
        }
        const bool startsCluster = text.characters[i].startsCluster;
        if (maxWidth > 0 && i > begin && startsCluster &&
            CanBreakBetween(text.characters[i - 1].character, c))
            lastBreak = i;
        // A word longer than the line is cut before the glyph that would pass the edge.
        if (maxWidth > 0 && i > begin && !IsWrappingSpace(c) && width + Step(text, begin, i) > maxWidth &&
            (lastBreak || startsCluster)) {
            const std::size_t next = lastBreak.value_or(i);
            startLine(next, next);
            width = Advance(text, begin, i);
        }
        width += Step(text, begin, i);
    }
    startLine(text.characters.size(), text.characters.size());
    return lines;
}

std::int64_t WrapWidth(const TextBox& box) {
    return box.wrap && box.width > 0.0f ? std::int64_t(std::floor(box.width * 64.0f)) : 0;
}

float TotalHeight(const std::vector<Line>& lines, float lineSpacing) {
    float height = 0.0f;
    for (const Line& line : lines) height += float(line.metrics.lineHeight);
    if (!lines.empty()) height += lineSpacing * float(lines.size() - 1);
    return std::max(height, 0.0f);
}

TextExtent Extent(const std::vector<Line>& lines, float lineSpacing) {
    TextExtent extent;
    for (const Line& line : lines) extent.width = std::max(extent.width, int((line.width + 63) / 64));
    extent.height = int(std::lround(TotalHeight(lines, lineSpacing)));
    return extent;
}

// Where a line of width `used` starts in a box `room` wide.
float LineStart(HorizontalAlignment alignment, float room, float used) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return 0.0f;
        case HorizontalAlignment::Center:
            return (room - used) * 0.5f;
        case HorizontalAlignment::Right:
            return room - used;
    }
    return 0.0f;
}

// Where the block of lines, `used` high, starts in a box `room` high.
float BlockTop(VerticalAlignment alignment, float room, float used) {
    switch (alignment) {
        case VerticalAlignment::Top:
            return 0.0f;
        case VerticalAlignment::Middle:
            return (room - used) * 0.5f;
        case VerticalAlignment::Bottom:
            return room - used;
    }
    return 0.0f;
}

// Cuts a quad at the box's edges; false when nothing of it is left.
bool ClipQuad(GlyphQuad& quad, int boxWidth, int boxHeight) {
    PixelRect& to = quad.destination;
    const int left = std::max(0, -to.x);
    const int top = std::max(0, -to.y);
    const int right = std::max(0, to.x + to.width - boxWidth);
    const int bottom = std::max(0, to.y + to.height - boxHeight);
    if (left + right >= to.width || top + bottom >= to.height) return false;
    to = PixelRect{to.x + left, to.y + top, to.width - left - right, to.height - top - bottom};
    quad.source = PixelRect{quad.source.x + left, quad.source.y + top, to.width, to.height};
    return true;
}

}  // namespace

TextLayout LayoutText(GlyphCache& cache, std::span<const StyledRun> runs, const TextBox& box) {
    if (!cache.Fonts().IsLoaded()) return {};
    const PreparedText text = Prepare(cache, runs);
    const std::vector<Line> lines = BreakLines(text, WrapWidth(box));
    TextLayout layout;
    layout.lineCount = int(lines.size());
    layout.extent = Extent(lines, box.lineSpacing);
    const int boxWidth = int(std::lround(box.width));
    const int boxHeight = int(std::lround(box.height));
    float lineTop = std::round(BlockTop(box.vertical, box.height, TotalHeight(lines, box.lineSpacing)));
    for (const Line& line : lines) {
        const int baseline = int(std::lround(lineTop)) + line.metrics.ascender;
        const float start = LineStart(box.horizontal, box.width, float(line.width) / 64.0f);
        std::int64_t pen = std::int64_t(std::lround(start)) * 64;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const PlacedCharacter& c = text.characters[i];
            if (i > line.begin) pen += c.kerning;
            if (const std::optional<AtlasRect>& image = c.glyph->image) {
                GlyphQuad quad{
                    image->page, PixelRect{image->x, image->y, image->width, image->height},
                    PixelRect{RoundToPixel(pen + c.xOffset) + c.glyph->left,
                              baseline - RoundToPixel(c.yOffset) - c.glyph->top, image->width, image->height},
                    runs[std::size_t(c.run)].color};
                if (box.overflow == TextOverflow::Overflow || ClipQuad(quad, boxWidth, boxHeight))
                    layout.quads.push_back(quad);
            }
            pen += c.glyph->advance;
        }
        lineTop += float(line.metrics.lineHeight) + box.lineSpacing;
    }
    return layout;
}

TextExtent MeasureText(GlyphCache& cache, std::span<const StyledRun> runs, const TextBox& box) {
    if (!cache.Fonts().IsLoaded()) return {};
    return Extent(BreakLines(Prepare(cache, runs), WrapWidth(box)), box.lineSpacing);
}

}  // namespace kelvaro::text
