#include "app/stage/mouse_pan.h"

#include "platform/engine/scene.h"

namespace kelvaro {

MousePan::MousePan(CameraPan& pan, const Input& input, const ui::EventSystem& events)
    : pan_(pan), input_(input), events_(events) {}

void MousePan::Update() {
    const PointerState& pointer = input_.pointer();
    if (pointer.rightPressedThisFrame || pointer.middlePressedThisFrame) {
        panning_ = panning_ || !events_.IsPointerOverUI();
    }
    if (!pointer.rightHeld && !pointer.middleHeld) panning_ = false;
    if (panning_ && pointer.delta != glm::vec2(0.0f)) pan_->PanBy(pointer.delta, scene().time().deltaTime);
}

}  // namespace kelvaro
