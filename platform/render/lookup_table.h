// Colour lookup tables for grading, stored as a strip image: N square slices of N x N side by side
// (N² pixels wide, N high). Within a slice red grows to the right and green grows upward (the image's bottom
// row is green 0); blue grows from slice to slice. Values are sRGB.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

namespace kelvaro::render {

// N for a strip of N² x N pixels with 2 <= N <= 64; 0 for anything else.
int LutStripSize(const Texture& strip);

// The table as a volume, red fastest, then green, then blue (RGBA8), ready for a 3D texture.
std::vector<std::uint8_t> LutStripToVolume(const Texture& strip);

// The table that leaves every colour as it is.
Texture NeutralLutStrip(int size);

}  // namespace kelvaro::render
