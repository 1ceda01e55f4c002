/*
 * Blends each quad's atlas pixels into the image in the order of the layout, so later quads cover
 * earlier ones. CompositeText finds the pixel pairs and skips those outside the image; BlendPixel
 * mixes the colour in floats and ToByte turns the result back into bytes.
 */
#include "platform/text/text_compositor.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace kelvaro::text {
namespace {

std::uint8_t ToByte(float value) {
    // Clamping comes first so the cast can't wrap; 0.5 gives 127.5, which rounds to 128.
    return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Straight-alpha "source over": the colour is weighted by each layer's share of the result's alpha.
void BlendPixel(std::uint8_t* pixel, const std::array<float, 3>& color, float alpha) {
    const float below = pixel[3] / 255.0f;
    const float result = alpha + below * (1.0f - alpha);
    // Both layers are fully transparent here, and the division below would be by zero.
    if (result <= 0.0f) return;
    for (int channel = 0; channel < 3; ++channel) {
        const float under = pixel[channel] / 255.0f;
        // Over a transparent pixel the result equals alpha, so the text colour comes out undimmed.
        // White at alpha 0.5 over opaque black gives 0.5 / 1, stored as 128.
        pixel[channel] =
            ToByte((color[std::size_t(channel)] * alpha + under * below * (1.0f - alpha)) / result);
    }
    pixel[3] = ToByte(result);
}

}  // namespace

// A negative size gives an empty buffer, and CompositeText's bounds checks then skip every pixel.
RgbaImage::RgbaImage(int width, int height, Color fill)
    : width(width),
      height(height),
      rgba(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4) {
    const std::array<std::uint8_t, 4> bytes{ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        std::copy(bytes.begin(), bytes.end(), rgba.begin() + std::ptrdiff_t(i));
}

void CompositeText(const TextLayout& layout, const GlyphAtlas& atlas, RgbaImage& image, int originX,
                   int originY) {
    for (const GlyphQuad& quad : layout.quads) {
        // The layout must have been made with this atlas, as its quads name pages by index.
        assert(quad.page >= 0 && std::size_t(quad.page) < atlas.Pages().size());
        const AtlasPage& page = atlas.Pages()[std::size_t(quad.page)];
        const std::array<float, 3> color{quad.color.r, quad.color.g, quad.color.b};
        for (int row = 0; row < quad.destination.height; ++row) {
            const int y = originY + quad.destination.y + row;
            if (y < 0 || y >= image.height) continue;
            for (int column = 0; column < quad.destination.width; ++column) {
                const int x = originX + quad.destination.x + column;
                if (x < 0 || x >= image.width) continue;
                // Source and destination advance together, one atlas pixel per image pixel,
                // without scaling.
                const std::uint8_t coverage =
                    page.coverage[std::size_t(quad.source.y + row) * std::size_t(page.width) +
                                  std::size_t(quad.source.x + column)];
                if (coverage == 0) continue;
                BlendPixel(&image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4],
                           color, coverage / 255.0f * std::clamp(quad.color.a, 0.0f, 1.0f));
            }
        }
    }
}

}  // namespace kelvaro::text
