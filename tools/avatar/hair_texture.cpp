#include "tools/avatar/hair_texture.h"

#include <cmath>

#include "tools/avatar/hair_mesh.h"
#include "tools/avatar/palette.h"
#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar {

Image PaintHairTexture(JobPool& jobs, int scale) {
    constexpr float kPi = static_cast<float>(M_PI);
    const auto vAt = [](float y) { return (kHairTextureTop - y) / (kHairTextureTop - kHairTextureBottom); };
    const float shineTop = vAt(1.535f);
    const float shineBottom = vAt(1.505f);
    return Paint(jobs, 512 * scale, 512 * scale, [&](glm::vec2 uv) {
        Color c = glm::mix(palette::kHair, palette::kHairTip, SmoothStep(0.55f, 0.95f, uv.y));
        // Fine strands along the lock.
        const float strands =
            0.5f + 0.5f * std::sin(uv.x * 2.0f * kPi * 9.0f + 1.7f * std::sin(uv.x * 2.0f * kPi * 3.0f));
        c = Over(c, palette::kHairDeep, 0.22f * std::pow(strands, 3.0f));
        // The shine: a band with a zig-zag lower edge, broken between strands.
        const float zig = 0.012f * std::sin(uv.x * 2.0f * kPi * 6.0f);
        const float band = SmoothStep(shineTop - 0.01f, shineTop + 0.005f, uv.y) *
                           (1.0f - SmoothStep(shineBottom - 0.005f + zig, shineBottom + 0.005f + zig, uv.y));
        c = Over(c, palette::kHairShine, 0.8f * band * (0.6f + 0.4f * (1.0f - strands)));
        return c;
    });
}

}  // namespace kelvaro::avatar
