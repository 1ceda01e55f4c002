#include "app/looks/grading_looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/lookup_table.h"

namespace kelvaro {
namespace {

constexpr std::array<std::string_view, kGradingLooks.size()> kNames{"Warm", "Cool", "Sepia", "Monochrome",
                                                                    "Film"};

float Luma(glm::vec3 c) {
    return glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

// A soft S-curve around the middle grey: more contrast without clipping.
float Contrast(float v, float amount) {
    const float s = v * v * (3.0f - 2.0f * v);
    return glm::mix(v, s, amount);
}

glm::vec3 Grade(GradingLook look, glm::vec3 c) {
    switch (look) {
        case GradingLook::Warm:
            return c * glm::vec3(1.06f, 1.0f, 0.88f) + glm::vec3(0.02f, 0.01f, 0.0f);
        case GradingLook::Cool:
            return c * glm::vec3(0.90f, 0.99f, 1.08f) + glm::vec3(0.0f, 0.01f, 0.02f);
        case GradingLook::Sepia: {
            const float y = Luma(c);
            return glm::mix(c, glm::vec3(y * 1.07f + 0.03f, y * 0.95f + 0.01f, y * 0.74f), 0.85f);
        }
        case GradingLook::Monochrome:
            return glm::vec3(Contrast(Luma(c), 0.25f));
        case GradingLook::Film: {
            // Lifted blacks, a gentle S-curve and a little less colour, with teal shadows.
            const float y = Luma(c);
            glm::vec3 graded = glm::mix(glm::vec3(y), c, 0.85f);
            for (int i = 0; i < 3; ++i) graded[i] = Contrast(graded[i], 0.35f);
            graded = glm::mix(glm::vec3(0.06f, 0.07f, 0.08f), glm::vec3(0.97f, 0.95f, 0.92f), graded);
            return graded + (1.0f - y) * glm::vec3(-0.01f, 0.01f, 0.02f);
        }
    }
    return c;
}

}  // namespace

std::string_view GradingLookName(GradingLook look) {
    return kNames[static_cast<size_t>(look)];
}

render::TexturePtr MakeGradingTable(GradingLook look, int size) {
    auto table = std::make_shared<render::Texture>(render::NeutralLutStrip(size));
    table->name = std::string(GradingLookName(look)) + " grading";
    for (size_t i = 0; i < table->rgba.size(); i += 4) {
        const glm::vec3 in = glm::vec3(table->rgba[i], table->rgba[i + 1], table->rgba[i + 2]) / 255.0f;
        const glm::vec3 out = glm::clamp(Grade(look, in), 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c)
            table->rgba[i + size_t(c)] = static_cast<std::uint8_t>(std::lround(out[c] * 255.0f));
    }
    return table;
}

}  // namespace kelvaro
