// Where the panels lie on screens of other shapes than the portrait reference.
//
// The right-hand column (the placement, Hub and face buttons and the face panel) stays at the canvas's
// right edge, and the stage's own column at its left edge, however wide the canvas. On a canvas wide
// enough for the placement panel to lie beside the mix bar (a landscape window), the panels dock at the
// sides: the placement panel goes from the bottom middle, over the stage, to the bottom left corner, under
// the left column, leaving the right side to the face panel, and the stage keeps the middle (the pose menu
// already opens at a side). LayOut gives the canvas's size in canvas units whenever it changes.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro {

class SideDocking : public Component {
public:
    struct Rects {
        Ref<ui::RectTransform> placementButton;
        Ref<ui::RectTransform> hubButton;
        Ref<ui::RectTransform> faceButton;
        Ref<ui::RectTransform> facePanel;
        Ref<ui::RectTransform> placementPanel;
    };

    // The rects are as the panels were built for the 1080-unit-wide reference canvas; `mixBarWidth` is
    // the width of the centred mix bar.
    SideDocking(const Rects& rects, float mixBarWidth);

    void LayOut(glm::vec2 canvasUnits);
    bool docked() const { return docked_; }

private:
    // Where a rect is pinned, as the placement panel was built; restored when undocked.
    struct Pinning {
        glm::vec2 anchor{0.0f};
        glm::vec2 pivot{0.0f};
        glm::vec2 position{0.0f};
    };

    Rects rects_;
    float mixBarWidth_;
    Pinning built_;
    bool docked_ = false;
};

}  // namespace kelvaro
