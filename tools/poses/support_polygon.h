// What a body rests on: the outline (convex hull) of the points where it touches the floor, seen from
// above, and how far a point lies inside it. The centre of mass of a body at rest lies above this
// outline; outside it, the body would tip over.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace kelvaro::poses {

class SupportPolygon {
public:
    // From floor positions (scene x and z).
    explicit SupportPolygon(std::span<const glm::vec2> contacts);

    // Positive inside, by the distance to the nearest edge; negative outside, by the distance to the
    // outline. A single point or a line of contacts has no inside.
    float SignedDistance(const glm::vec2& point) const;
    // The point of the outline (edges included) nearest to `point`.
    glm::vec2 Nearest(const glm::vec2& point) const;

private:
    std::vector<glm::vec2> hull_;  // counter-clockwise (x right, z down the page), no repeats
};

}  // namespace kelvaro::poses
