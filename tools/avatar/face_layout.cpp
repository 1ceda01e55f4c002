/*
 * Computes the eye curves and the patches behind the eye opening from a few constants. The lid
 * lines are arches added to the line through the eye corners, and the reach curves widen those
 * lids, so a change to a lid line carries through to the opening and the eye white.
 */
#include "tools/avatar/face_layout.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::avatar::face {

float Arch(float t, float power) {
    const float s = std::sin(static_cast<float>(M_PI) * std::clamp(t, 0.0f, 1.0f));
    // In float, sin(pi) comes out slightly below zero, and a fractional power of a negative number
    // is NaN, hence the clamp.
    return std::pow(std::clamp(s, 0.0f, 1.0f), power);
}

// The outer corner sits a little higher than the inner one.
float EyeCornerLine(float t) {
    return kEyeHeight + 0.0035f * (std::clamp(t, 0.0f, 1.0f) - 0.5f);
}

float EyeX(float t, float side) {
    return side * (kEyeInner + (kEyeOuter - kEyeInner) * t);
}

float UpperLid(float t) {
    // The highest point lies past the middle, towards the outer corner.
    const float skewed = std::pow(std::clamp(t, 0.0f, 1.0f), 0.85f);
    return EyeCornerLine(t) + 0.0168f * Arch(skewed, 0.55f);
}

float LowerLid(float t) {
    return EyeCornerLine(t) - 0.0128f * Arch(t, 0.85f);
}

float UpperLidReach(float t) {
    return UpperLid(t) + 0.0035f * Arch(t, 0.5f);
}

float LowerLidReach(float t) {
    return LowerLid(t) - 0.0025f * Arch(t, 0.5f);
}

float InsideEyeOpening(glm::vec2 p, float margin) {
    const float t = (std::abs(p.x) - kEyeInner) / (kEyeOuter - kEyeInner);
    const float width = kEyeOuter - kEyeInner;
    // The nearest of the four borders decides. Past a corner t leaves 0 to 1, which makes one of
    // the last two terms negative.
    const float inside =
        std::min({p.y - LowerLidReach(t), UpperLidReach(t) - p.y, t * width, (1.0f - t) * width});
    return inside + margin;
}

glm::vec2 EyeWhitePoint(float u, float v, float side) {
    constexpr float kStart = -0.10f;
    constexpr float kEnd = 1.10f;
    constexpr float kMargin = 0.004f;
    const float t = kStart + (kEnd - kStart) * u;
    const float top = UpperLidReach(t) + kMargin;
    const float bottom = LowerLidReach(t) - kMargin;
    // Beyond the corners the arches are zero, so the patch is still 8 mm tall there.
    return {EyeX(t, side), top + (bottom - top) * v};
}

glm::vec2 IrisPoint(float u, float v, float side) {
    return {side * kIrisCentre + (2.0f * u - 1.0f) * kIrisPatchScale * kIrisHalfWidth,
            kEyeHeight + (1.0f - 2.0f * v) * kIrisPatchScale * kIrisHalfHeight};
}

}  // namespace kelvaro::avatar::face
