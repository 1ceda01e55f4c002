// Two-finger pan of the viewer camera: sideways and up or down, following the first finger.
//
// Every frame, in the ordinary pass, with two or more touches:
//   1. when touch 1 goes down, beforePoint takes the positions of touches 0 and 1;
//   2. the pan advances only in frames in which touch 1 moves: nowPoint takes both positions, and the
//      first finger's travel since beforePoint (dx, dy) moves the camera by
//        −(dx × moveSpeed × frame time) along the screen's right, and
//        −(dy × moveSpeed × frame time) along the screen's up,
//      each direction turned by the camera's own local yaw (its pitch and roll left out) and carried from
//      the local frame of the object that holds this component into world space;
//   3. beforePoint becomes nowPoint.
// The scene therefore follows the fingers: fingers going right move the camera left. The second finger's
// positions are recorded but do not steer. The pan runs apart from the pinch zoom, so one gesture can do
// both. The pan follows the view only if the holding object turns with the orbit pivot (the pivot
// itself, or one of its children). PanBy makes the same step for other pointers (the mouse's pan buttons).
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"

namespace kelvaro {

class CameraPan : public Component {
public:
    // `camera`: the viewer camera's object; `input`: the scene's touches.
    CameraPan(GameObject& camera, const Input& input);

    float moveSpeed = 0.05f;  // tuning: scene units per pixel of finger travel per second

    std::array<glm::vec2, 2> beforePoint{};  // touches 0 and 1 at the last pan step
    std::array<glm::vec2, 2> nowPoint{};     // touches 0 and 1 at this pan step
    float lastSideStep = 0.0f;
    float lastVerticalStep = 0.0f;

    // One pan step for the first finger's travel (pixels, +y up) over a frame of `seconds`.
    void PanBy(glm::vec2 travel, float seconds);

protected:
    void Update() override;

private:
    // Moves the camera by `step`, given in the holder's local frame before the camera's yaw.
    void MoveCamera(Transform& cameraTransform, glm::vec3 step) const;

    Ref<GameObject> camera_;
    const Input& input_;
};

}  // namespace kelvaro
