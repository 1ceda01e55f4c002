// An axis-aligned rectangle in screen pixels, origin at the bottom-left corner, +Y up.
#pragma once

#include <glm/glm.hpp>

namespace kelvaro::ui {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges included, so a point on the border of two touching rectangles is in both.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace kelvaro::ui
