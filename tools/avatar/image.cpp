#include "tools/avatar/image.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::avatar {

Color Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

Color Over(Color under, Color over, float amount) {
    const float a = std::clamp(over.a * amount, 0.0f, 1.0f);
    const float outAlpha = a + under.a * (1.0f - a);
    if (outAlpha <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    // Colours are weighted by alpha and divided by the result's alpha because they are stored
    // unpremultiplied. Opaque white at amount 0.5 over opaque black gives mid grey with alpha 1.
    const glm::vec3 rgb = (glm::vec3(over) * a + glm::vec3(under) * under.a * (1.0f - a)) / outAlpha;
    return {rgb, outAlpha};
}

Image Paint(JobPool& jobs, int width, int height, const std::function<Color(glm::vec2 uv)>& color) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    const auto paintRows = [&](int firstRow, int endRow) {
        constexpr float kOffsets[2] = {0.25f, 0.75f};
        for (int y = firstRow; y < endRow; ++y) {
            for (int x = 0; x < width; ++x) {
                // Average with alpha weighting, so transparent samples do not darken the edge colour.
                glm::vec3 rgb(0.0f);
                float alpha = 0.0f;
                for (float oy : kOffsets) {
                    for (float ox : kOffsets) {
                        const Color c = color(
                            {(static_cast<float>(x) + ox) / width, (static_cast<float>(y) + oy) / height});
                        rgb += glm::vec3(c) * std::max(c.a, 1e-3f);
                        alpha += c.a;
                    }
                }
                const glm::vec3 average = rgb / std::max(alpha, 4e-3f);
                std::uint8_t* texel = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
                for (int k = 0; k < 3; ++k) {
                    texel[k] =
                        static_cast<std::uint8_t>(std::lround(std::clamp(average[k], 0.0f, 1.0f) * 255.0f));
                }
                texel[3] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(alpha / 4.0f, 0.0f, 1.0f) * 255.0f));
            }
        }
    };
    // Texels are independent, so bands of rows are painted in parallel.
    constexpr int kBands = 32;
    jobs.ParallelFor(kBands, [&](size_t i) {
        const int band = static_cast<int>(i);
        paintRows(height * band / kBands, height * (band + 1) / kBands);
    });
    return image;
}

}  // namespace kelvaro::avatar
