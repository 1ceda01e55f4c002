/*
 * Builds a skinned tube from a stack of ring outlines, with helpers that shape the outlines and
 * space parameters along a profile. AppendLoft adds all ring vertices first, then settles the
 * winding, emits the side quads and finally closes the requested ends. That order matters, because
 * ring vertices are found by arithmetic from the first one added, and both the winding vote and
 * the caps read them back.
 */
#include "tools/avatar/loft.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kelvaro::avatar {

namespace {

// Left unnormalized, since callers use only the sign of its dot product.
glm::vec3 TriangleNormal(const Primitive& p, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return glm::cross(p.vertices[b].position - p.vertices[a].position,
                      p.vertices[c].position - p.vertices[a].position);
}

}  // namespace

void AppendLoft(Primitive& primitive, const LoftSurface& surface) {
    // Two rings are the minimum because quads join neighbouring rings and each cap takes its
    // direction from the next ring. All outlines need as many points as the first.
    assert(surface.rings.size() >= 2 && surface.influences);
    const size_t count = surface.rings.front().outline.size();
    const glm::vec4 rect = surface.uvRect;
    const auto uvAt = [&](float u, float v) { return glm::vec2(rect.x + rect.z * u, rect.y + rect.w * v); };

    const auto base = static_cast<std::uint32_t>(primitive.vertices.size());
    for (size_t r = 0; r < surface.rings.size(); ++r) {
        const LoftRing& ring = surface.rings[r];
        assert(ring.outline.size() == count);
        // The first point is repeated with u = 1; otherwise the last quad would run the texture
        // backwards from near 1 to 0.
        for (size_t k = 0; k <= count; ++k) {
            Vertex vertex;
            vertex.position = ring.outline[k % count];
            vertex.uv = uvAt(static_cast<float>(k) / static_cast<float>(count), ring.v);
            vertex.influences = surface.influences(vertex.position, r);
            primitive.AddVertex(vertex);
        }
    }
    // The stride includes the repeated seam vertex: with 8 outline points, point 3 of ring 2 is
    // base + 21.
    const auto index = [&](size_t r, size_t k) {
        return base + static_cast<std::uint32_t>(r * (count + 1) + k);
    };

    // The rings' winding is the caller's; vote once over the whole tube which way is outside, so a
    // thin spot cannot flip single quads.
    float vote = 0.0f;
    for (size_t r = 0; r + 1 < surface.rings.size(); ++r) {
        for (size_t k = 0; k < count; ++k) {
            const glm::vec3 n = TriangleNormal(primitive, index(r, k), index(r, k + 1), index(r + 1, k + 1));
            const glm::vec3 out = primitive.vertices[index(r, k)].position - surface.rings[r].centre;
            vote += glm::dot(n, out) > 0.0f ? 1.0f : -1.0f;
        }
    }
    // Every quad votes equally whatever its size, a degenerate one counts as -1, and a tie keeps
    // the given order.
    const bool flip = vote < 0.0f;
    const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        if (flip)
            primitive.AddQuad(a, d, c, b);
        else
            primitive.AddQuad(a, b, c, d);
    };
    for (size_t r = 0; r + 1 < surface.rings.size(); ++r) {
        for (size_t k = 0; k < count; ++k)
            quad(index(r, k), index(r, k + 1), index(r + 1, k + 1), index(r + 1, k));
    }

    const auto closeWithPole = [&](size_t r, size_t neighbour) {
        const LoftRing& ring = surface.rings[r];
        Vertex pole;
        pole.position = ring.centre;
        pole.uv = uvAt(0.5f, ring.v);
        pole.influences = surface.influences(pole.position, r);
        const std::uint32_t poleIndex = primitive.AddVertex(pole);
        // Points out of the tube at this end. Each cap triangle is turned to face it separately,
        // so caps do not depend on the vote.
        const glm::vec3 away = ring.centre - surface.rings[neighbour].centre;
        for (size_t k = 0; k < count; ++k) {
            std::uint32_t a = index(r, k);
            std::uint32_t b = index(r, k + 1);
            if (glm::dot(TriangleNormal(primitive, poleIndex, a, b), away) < 0.0f) std::swap(a, b);
            primitive.AddTriangle(poleIndex, a, b);
        }
    };
    if (surface.closeStart) closeWithPole(0, 1);
    if (surface.closeEnd) closeWithPole(surface.rings.size() - 1, surface.rings.size() - 2);
}

std::vector<glm::vec3> RingOutline(glm::vec3 centre, glm::vec3 axisA, glm::vec3 axisB, int count,
                                   const std::function<glm::vec2(float angle)>& shape) {
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        // The angle stops short of a full turn, so 4 points fall at 0, 90, 180 and 270 degrees and
        // AppendLoft adds the closing vertex itself.
        const float angle =
            2.0f * static_cast<float>(M_PI) * static_cast<float>(k) / static_cast<float>(count);
        const glm::vec2 p = shape(angle);
        points.push_back(centre + p.x * axisA + p.y * axisB);
    }
    return points;
}

// Measures the length of the curve (t, radius(t)) with 2000 short chords, then inverts that table,
// so steps come out even along the surface and t advances more slowly where the radius changes
// fast.
std::vector<float> SpacedAlong(float from, float to, float spacing,
                               const std::function<float(float t)>& radius) {
    constexpr int kSteps = 2000;
    std::vector<float> ts(kSteps + 1);
    std::vector<float> lengths(kSteps + 1, 0.0f);
    for (int i = 0; i <= kSteps; ++i) {
        ts[i] = from + (to - from) * static_cast<float>(i) / kSteps;
        if (i > 0) {
            lengths[i] = lengths[i - 1] + std::hypot(ts[i] - ts[i - 1], radius(ts[i]) - radius(ts[i - 1]));
        }
    }
    // Rounds to whole spans, at least one, and stretches the spacing to fit: length 0.10 at
    // spacing 0.03 gives 3 spans and 4 parameters. The spacing must not be zero.
    const int count = std::max(1, static_cast<int>(std::lround(lengths.back() / spacing)));
    std::vector<float> result;
    result.reserve(static_cast<size_t>(count) + 1);
    size_t i = 0;
    // Targets only grow, so i carries over between passes instead of restarting.
    for (int k = 0; k <= count; ++k) {
        const float target = lengths.back() * static_cast<float>(k) / static_cast<float>(count);
        while (i + 1 < lengths.size() && lengths[i + 1] < target) ++i;
        // Rounding can push the last target just past the total length; the end parameter is used
        // then.
        if (i + 1 == lengths.size()) {
            result.push_back(to);
            continue;
        }
        const float span = lengths[i + 1] - lengths[i];
        // A zero-length span, as when from equals to, would otherwise divide by zero.
        const float f = span > 0.0f ? (target - lengths[i]) / span : 0.0f;
        result.push_back(ts[i] + (ts[i + 1] - ts[i]) * f);
    }
    return result;
}

// Exponent 2 gives a plain ellipse and larger values square it off: at 45 degrees, exponent 4
// moves the point from 0.707 to 0.841 of each radius. The power is taken of the magnitude and the
// sign restored, because a negative base with a fractional power gives NaN.
glm::vec2 SuperEllipse(float angle, float rx, float ry, float exponent) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float power = 2.0f / exponent;
    return {rx * std::copysign(std::pow(std::abs(c), power), c),
            ry * std::copysign(std::pow(std::abs(s), power), s)};
}

}  // namespace kelvaro::avatar
