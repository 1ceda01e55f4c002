#include "app/stage/scroll_zoom.h"

#include <algorithm>

#include "platform/engine/transform.h"

namespace kelvaro {

void ScrollZoom::Update() {
    if (input == nullptr || !camera) return;
    const float notches = input->pointer().scrollDelta.y;
    if (notches == 0.0f || (eventSystem != nullptr && eventSystem->IsPointerOverUI())) return;

    Transform& cameraTransform = camera->transform();
    glm::vec3 position = cameraTransform.localPosition();
    const float moved = position.z + notches * zoomStep;
    // Going nearer stops short of the pivot, and never pulls back a camera that is nearer already.
    position.z = notches > 0.0f ? std::max(position.z, std::min(moved, kNearestLocalZ)) : moved;
    cameraTransform.SetLocalPosition(position);
}

}  // namespace kelvaro
