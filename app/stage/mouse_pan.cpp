#include "app/stage/mouse_pan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/check.h"

namespace kelvaro {

MousePan::MousePan(CameraPan& pan, const render::Camera& camera, const Input& input,
                   const ui::EventSystem& events, std::function<float()> screenHeight)
    : pan_(pan), camera_(camera), screenHeight_(std::move(screenHeight)), input_(input), events_(events) {
    KELVARO_CHECK(screenHeight_, "the mouse pan needs the picture's height");
}

void MousePan::Update() {
    const PointerState& pointer = input_.pointer();
    if (!pointer.rightHeld && !pointer.middleHeld) {
        panning_ = false;
        return;
    }
    // The pointer's travel up to the press (it may come onto the window there) is no pan.
    if (!panning_ && (pointer.rightPressedThisFrame || pointer.middlePressedThisFrame)) {
        panning_ = !events_.IsPointerOverUI();
        return;
    }
    if (!panning_ || pointer.delta == glm::vec2(0.0f)) return;
    // Units per pixel at the pivot, which the camera looks at from its local z, turned into the pan's
    // units per pixel per second.
    const float depth = std::abs(camera_->transform().localPosition().z);
    const float unitsPerPixel =
        2.0f * depth * std::tan(glm::radians(camera_->fieldOfView) * 0.5f) / std::max(screenHeight_(), 1.0f);
    pan_->PanBy(pointer.delta, unitsPerPixel / pan_->moveSpeed);
}

}  // namespace kelvaro
