/*
 * Reduces floor contacts to a convex outline once, in the constructor, and answers distance
 * queries from it. SignedDistance takes the length from Nearest and the sign from Cross. Outlines
 * of fewer than three points are kept and count as having no inside.
 */
#include "tools/poses/support_polygon.h"

#include <algorithm>
#include <limits>

namespace kelvaro::poses {
namespace {

// Positive when b lies to the side of o-a on which the hull's inside lies, zero when the three are
// in line: (0,0), (1,0), (0,1) gives 1.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

glm::vec2 NearestOnSegment(const glm::vec2& a, const glm::vec2& b, const glm::vec2& point) {
    const glm::vec2 edge = b - a;
    const float lengthSquared = glm::dot(edge, edge);
    // Clamping keeps the result between a and b; the length test avoids dividing by zero when they
    // coincide.
    const float t =
        lengthSquared > 0.0f ? std::clamp(glm::dot(point - a, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return a + edge * t;
}

}  // namespace

SupportPolygon::SupportPolygon(std::span<const glm::vec2> contacts) {
    // Andrew's monotone chain.
    std::vector<glm::vec2> points(contacts.begin(), contacts.end());
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) {
        hull_ = points;
        return;
    }
    std::vector<glm::vec2> hull(2 * points.size());
    size_t k = 0;
    for (const glm::vec2& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The rightmost point is already in place, so the way back starts one before it; `lower` stops
    // the popping from eating into the first chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The last point pushed repeats the first. Contacts in one line shrink to their two ends here.
    hull.resize(k - 1);
    hull_ = std::move(hull);
}

glm::vec2 SupportPolygon::Nearest(const glm::vec2& point) const {
    if (hull_.empty()) return point;
    if (hull_.size() == 1) return hull_[0];
    glm::vec2 best = hull_[0];
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < hull_.size(); ++i) {
        const glm::vec2 candidate = NearestOnSegment(hull_[i], hull_[(i + 1) % hull_.size()], point);
        if (const float d = glm::distance(candidate, point); d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

float SupportPolygon::SignedDistance(const glm::vec2& point) const {
    if (hull_.empty()) return -std::numeric_limits<float>::max();
    const float toOutline = glm::distance(Nearest(point), point);
    if (hull_.size() < 3) return -toOutline;
    // A point is inside only if no edge has it on its negative side.
    for (size_t i = 0; i < hull_.size(); ++i) {
        if (Cross(hull_[i], hull_[(i + 1) % hull_.size()], point) < 0.0f) return -toOutline;
    }
    return toOutline;
}

}  // namespace kelvaro::poses
