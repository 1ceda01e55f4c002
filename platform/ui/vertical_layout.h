// Stacks the active children of its object from the top down, each below the previous one, with
// padding and spacing, and (with fitHeight) makes its own rectangle as tall as the stack, as the content
// of a scroll list needs. Children keep their width and horizontal anchors; their vertical anchors and
// position are set. The layout is redone in the pass after animation each frame, so items added or
// shown during a frame are in place when it is drawn.
#pragma once

#include "platform/engine/component.h"

namespace kelvaro::ui {

class VerticalLayout : public Component {
public:
    float spacing = 0.0f;  // canvas units between items
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    bool fitHeight = true;

    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }
};

}  // namespace kelvaro::ui
