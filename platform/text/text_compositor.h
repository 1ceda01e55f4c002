// Draws laid-out text into an RGBA image on the CPU, so that tests and tools can look at text without
// a GPU. It is not the interface's renderer, which draws the same quads with the atlas as a texture.
//
// Images hold 8-bit RGBA with straight (not premultiplied) alpha, rows top to bottom. Each glyph pixel
// is the quad's colour with its alpha scaled by the coverage, blended "source over" the image. Parts of
// quads outside the image are skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/color.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace kelvaro::text {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    RgbaImage(int width, int height, Color fill = Color{0.0f, 0.0f, 0.0f, 0.0f});
};

// Draws the layout with its box's top-left corner at (originX, originY) of the image.
void CompositeText(const TextLayout& layout, const GlyphAtlas& atlas, RgbaImage& image, int originX,
                   int originY);

}  // namespace kelvaro::text
