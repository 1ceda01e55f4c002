/*
 * Models the head as a stateless signed distance field and finds points on it by bisection.
 * Distance blends two ellipsoids and then adds the nose and eye sockets. Normal differentiates
 * that field, while SurfaceToward and FrontSurface search for its sign change along a ray, so a
 * change to Distance moves every result here.
 */
#include "tools/avatar/head_shape.h"

#include <algorithm>
#include <cmath>

#include "tools/avatar/face_layout.h"

namespace kelvaro::avatar {

namespace {

// Distance to an ellipsoid, a good approximation near its surface.
float Ellipsoid(glm::vec3 p, glm::vec3 centre, glm::vec3 radii) {
    const glm::vec3 q = p - centre;
    const float k0 = glm::length(q / radii);
    const float k1 = glm::length(q / (radii * radii));
    // k1 is zero at the exact centre, where the quotient would be 0/0; the smallest radius is the
    // true depth there.
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, std::min(radii.y, radii.z));
}

// Union that rounds the seam over a width of about k.
float SmoothUnion(float a, float b, float k) {
    // h is 1 where both distances are equal and 0 once they differ by k, so k = 0.035 lowers the
    // seam by at most 0.00875.
    const float h = std::max(k - std::abs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

float Bump(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return std::exp(-(dx * dx + dy * dy));
}

}  // namespace

glm::vec3 HeadDirection(float azimuth, float polar) {
    return {std::sin(azimuth) * std::sin(polar), std::cos(polar), -std::cos(azimuth) * std::sin(polar)};
}

float HeadShape::Distance(glm::vec3 p) const {
    const float cranium = Ellipsoid(p, {0.0f, 1.445f, 0.012f}, {0.088f, 0.090f, 0.097f});
    // Below the cheekbones the face narrows into a small chin that comes a little forward.
    const float below = std::max(0.0f, 1.400f - p.y);
    glm::vec3 q = p;
    // Stretching the sample point shrinks the shape: at y = 1.360, below is 0.04, so x is scaled
    // by 1.24 and the surface shifts 0.012 towards -Z.
    q.x *= 1.0f + 6.0f * below;
    q.z += 0.30f * below;
    const float lowerFace = Ellipsoid(q, {0.0f, 1.392f, -0.016f}, {0.074f, 0.066f, 0.074f});
    float d = SmoothUnion(cranium, lowerFace, 0.035f);

    // Bump ignores z, so without this test the nose and sockets would also mark the back of the
    // head.
    if (p.z < 0.0f) {
        // A small nose, and shallow sockets where the drawn eyes lie so they do not stand out.
        d -= 0.0030f * Bump(p.x, p.y, 0.0f, face::kNoseHeight, 0.0055f, 0.0110f);
        for (float side : {-1.0f, 1.0f}) {
            d += 0.0012f * Bump(p.x, p.y, side * face::kIrisCentre, face::kEyeHeight, 0.018f, 0.014f);
        }
    }
    return d;
}

glm::vec3 HeadShape::Normal(glm::vec3 p) const {
    constexpr float h = 0.0004f;
    // Central differences; normalizing makes the division by 2h unnecessary.
    const glm::vec3 gradient(Distance(p + glm::vec3(h, 0, 0)) - Distance(p - glm::vec3(h, 0, 0)),
                             Distance(p + glm::vec3(0, h, 0)) - Distance(p - glm::vec3(0, h, 0)),
                             Distance(p + glm::vec3(0, 0, h)) - Distance(p - glm::vec3(0, 0, h)));
    return glm::normalize(gradient);
}

glm::vec3 HeadShape::SurfaceToward(glm::vec3 direction) const {
    const glm::vec3 dir = glm::normalize(direction);
    float inside = 0.0f;
    float outside = 0.25f;
    // The bisection needs the head centre inside and the surface within 0.25 of it. A zero
    // direction cannot be normalized.
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (inside + outside);
        if (Distance(face::kHeadCentre + dir * mid) < 0.0f)
            inside = mid;
        else
            outside = mid;
    }
    return face::kHeadCentre + dir * (0.5f * (inside + outside));
}

std::optional<glm::vec3> HeadShape::FrontSurface(float x, float y) const {
    constexpr float kStart = -0.115f;  // just in front of the nose tip
    constexpr float kStep = 0.002f;
    float z = kStart;
    while (z < 0.2f && Distance({x, y, z}) > 0.0f) z += kStep;
    if (z >= 0.2f) return std::nullopt;
    // The march stopped at the first sample not outside, so the surface lies within the last 2 mm
    // step.
    float outside = z - kStep;
    float inside = z;
    for (int i = 0; i < 30; ++i) {
        const float mid = 0.5f * (outside + inside);
        if (Distance({x, y, mid}) > 0.0f)
            outside = mid;
        else
            inside = mid;
    }
    return glm::vec3(x, y, 0.5f * (outside + inside));
}

glm::vec3 HeadShape::FrontSurfaceOffset(float x, float y, float offset) const {
    const std::optional<glm::vec3> surface = FrontSurface(x, y);
    // A ray that misses falls back to the head centre's depth, so the caller still gets a
    // position.
    const glm::vec3 p = surface ? *surface : glm::vec3(x, y, face::kHeadCentre.z);
    return p + Normal(p) * offset;
}

}  // namespace kelvaro::avatar
