// An 8-bit RGBA picture (sRGB colour, straight alpha) and the small colour arithmetic the texture
// painters share. Painters describe a texel as a function of its texture coordinate; Paint() samples
// it on a 2x2 grid per texel, which smooths the painted edges.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/job_pool.h"

namespace kelvaro::avatar {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes per texel
};

// A colour with channels in 0..1 (sRGB) and alpha.
using Color = glm::vec4;

// From a 0xRRGGBB number, opaque.
Color Hex(std::uint32_t rgb);
// `over` laid onto `under` with `over`'s alpha scaled by `amount` (0..1).
Color Over(Color under, Color over, float amount = 1.0f);

// Paints every texel of a width x height image with `color(u, v)`, u and v in 0..1 from the top-left.
// `color` is called from the pool's threads at once and must not change shared state.
Image Paint(JobPool& jobs, int width, int height, const std::function<Color(glm::vec2 uv)>& color);

}  // namespace kelvaro::avatar
