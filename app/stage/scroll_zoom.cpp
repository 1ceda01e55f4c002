#include "app/stage/scroll_zoom.h"

#include <algorithm>

#include "platform/engine/transform.h"

namespace kelvaro {

ScrollZoom::ScrollZoom(render::Camera& camera, const Input& input, const ui::EventSystem& events)
    : camera_(camera), input_(input), events_(events) {}

void ScrollZoom::Update() {
    const float notches = input_.pointer().scrollDelta.y;
    if (notches == 0.0f || input_.GetKey(Key::Control) || events_.IsPointerOverUI()) return;

    Transform& cameraTransform = camera_->transform();
    glm::vec3 position = cameraTransform.localPosition();
    const float moved = position.z + notches * zoomStep;
    // Going nearer stops short of the pivot, and never pulls back a camera that is nearer already.
    position.z = notches > 0.0f ? std::max(position.z, std::min(moved, kNearestLocalZ)) : moved;
    cameraTransform.SetLocalPosition(position);
}

}  // namespace kelvaro
