#include "app/stage/observation_gesture.h"

#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void ObservationGesture::LateUpdate() {
    if (isAutoRotate) AutoTurn(scene().time().deltaTime);
    StartDragOrPinch(input_);
    EndOrStepDrag(input_);
}

void ObservationGesture::StartDragOrPinch(const Input& touches) {
    const PointerState& pointer = touches.pointer();
    // Testing isMouseDown keeps the base from being reset every frame, which would make all travel
    // zero. It also lets the finger left over from a pinch start a fresh drag without a jump.
    if ((touches.touchCount() == 1 && !isMouseDown) || pointer.pressedThisFrame) {
        baseMousePos = glm::vec3(pointer.position, 0.0f);
        isMouseDown = true;
        isAutoRotate = false;
    } else if (touches.touchCount() == 2) {
        StepPinch(touches.GetTouch(0), touches.GetTouch(1));
        isMouseDown = false;
        isAutoRotate = false;
    }
}

// A cancelled finger re-arms the pinch like a lifted one: the next pinch must not jump from an old base.
void ObservationGesture::StepPinch(const Touch& first, const Touch& second) {
    if (HasLifted(first) || HasLifted(second)) {
        isPinchStart = true;
        return;
    }
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
    const float distance = glm::distance(first.position, second.position);
    if (isPinchStart) {
        isPinchStart = false;
        basePinchDistance = distance;
        BeginPinch();
    }
    // Distances count from the pinch's start: with a base of 200, fingers at 230 and then 260 mean
    // 30 and then 60 pixels of spread.
    PinchStep(distance);
}

void ObservationGesture::EndOrStepDrag(const Input& touches) {
    const PointerState& pointer = touches.pointer();
    if (pointer.releasedThisFrame) {
        isMouseDown = false;
    } else if (isMouseDown) {
        DragStep(pointer.position - glm::vec2(baseMousePos));
        baseMousePos = glm::vec3(pointer.position, 0.0f);
    }
}

}  // namespace kelvaro
