// A colour as four floats r, g, b, a in 0–1; alpha 0 is transparent.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace kelvaro {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }
    // From 8-bit channels, as a "#RRGGBB" or an image stores them.
    static Color FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
};

}  // namespace kelvaro
