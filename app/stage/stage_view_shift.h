// Keeps the current avatar in sight while a panel covers part of the stage: the view shifts so that the
// stage moves into the part the panel leaves free, and shifts back when the panel closes.
//
// It sits on the object between the orbit pivot and the viewer camera ("ViewShift"), which turns with the
// pivot, and moves only that object, in the pivot's x and y: the orbit, the zoom, the pan and the camera
// reset, which place the camera inside it, keep working as before. Every frame after animation, the shift
// wanted is the sum of the shifts of the open panels, unless the panels are docked at the sides of a wide
// window (then none); the view eases towards it, most of the way in a quarter of a second. A shift is in
// shares of the picture: x towards the screen's right, y up, measured at the pivot's depth; a panel may also
// step the view back by a share of the camera's distance, so that the avatar fits the part left free.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"

namespace kelvaro {

class StageViewShift : public Component {
public:
    struct ShiftingPanel {
        std::function<bool()> isOpen;
        glm::vec2 shift{0.0f};  // how far the stage moves while the panel is open
        float stepBack = 0.0f;  // how much further the view stands, as a share of the camera's distance
    };

    struct Dependencies {
        Ref<const render::Camera> camera;  // a child of this component's object
        std::vector<ShiftingPanel> panels;
        std::function<bool()> panelsDocked;  // empty: never
        std::function<float()> aspect;       // the picture's width over its height
    };

    explicit StageViewShift(Dependencies dependencies);

    // The shift the view has now reached, in shares of the picture.
    glm::vec2 shift() const { return shift_; }
    float stepBack() const { return stepBack_; }

protected:
    void LateUpdate() override;

private:
    Dependencies d_;
    glm::vec2 shift_{0.0f};
    float stepBack_ = 0.0f;
};

}  // namespace kelvaro
