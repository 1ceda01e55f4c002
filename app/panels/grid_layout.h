// Lays the shown children of its object out in a grid of equal cells, left to right and top down, and
// makes its own rectangle as tall as the rows, as the content of a scroll list needs (the pose buttons:
// a category with seven poses gives four rows, not thirty). Hidden children leave no gap.
//
// The layout is redone in the pass after animation each frame. Add it before the scroll list that shows
// its object, so that the list measures this frame's layout (components run in the order they were added).
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace kelvaro {

class GridLayout : public Component {
public:
    int columns = 2;
    glm::vec2 cellSize{100.0f, 100.0f};  // canvas units
    glm::vec2 spacing{0.0f};
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;

    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }
};

}  // namespace kelvaro
