/*
 * Checks, unpacks and generates colour-table strips. LutStripSize is the gate: its N sizes the
 * volume, and its 0 for a bad strip makes LutStripToVolume return an empty vector without reading
 * a pixel.
 */
#include "platform/render/lookup_table.h"

#include <cmath>

namespace kelvaro::render {

int LutStripSize(const Texture& strip) {
    const int n = strip.height;
    if (!strip.IsValid() || n < 2 || n > 64 || strip.width != n * n) return 0;
    return n;
}

std::vector<std::uint8_t> LutStripToVolume(const Texture& strip) {
    const int n = LutStripSize(strip);
    std::vector<std::uint8_t> volume(size_t(n) * n * n * 4);
    for (int b = 0; b < n; ++b) {
        for (int g = 0; g < n; ++g) {
            // Image rows run downward while green grows upward, so green 0 comes from the last
            // row.
            const int row = n - 1 - g;
            for (int r = 0; r < n; ++r) {
                // For N = 16, b = 2, g = 0, r = 3, the source is pixel 15 * 256 + 35 = 3875 and
                // the target is entry 2 * 256 + 3 = 515.
                const size_t from = (size_t(row) * strip.width + size_t(b) * n + r) * 4;
                const size_t to = ((size_t(b) * n + g) * n + r) * 4;
                for (int c = 0; c < 4; ++c) volume[to + c] = strip.rgba[from + c];
            }
        }
    }
    return volume;
}

Texture NeutralLutStrip(int size) {
    Texture strip;
    strip.name = "neutral LUT";
    strip.width = size * size;
    strip.height = size;
    strip.srgb = false;
    strip.mipmaps = false;
    strip.wrapU = strip.wrapV = TextureWrap::ClampToEdge;
    strip.rgba.resize(size_t(strip.width) * strip.height * 4);
    // Spreads 0..255 over the N steps, ends included: for size 16, step 5 gives 85. The size must
    // be at least 2, as size - 1 is the divisor.
    const auto level = [size](int i) { return std::uint8_t(std::lround(255.0 * i / (size - 1))); };
    for (int row = 0; row < size; ++row) {
        for (int x = 0; x < strip.width; ++x) {
            std::uint8_t* p = &strip.rgba[(size_t(row) * strip.width + x) * 4];
            p[0] = level(x % size);
            p[1] = level(size - 1 - row);
            p[2] = level(x / size);
            p[3] = 255;
        }
    }
    return strip;
}

}  // namespace kelvaro::render
