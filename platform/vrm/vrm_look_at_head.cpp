#include "platform/vrm/vrm_look_at_head.h"

#include <cmath>

namespace kelvaro::vrm {

void VrmLookAtHead::LookAt(const glm::vec3& worldPoint) {
    if (!head) return;
    glm::vec3 local = restFrame_ * (head->transform().InverseTransformPoint(worldPoint) - offsetFromHead);
    local.x += xAjustValue;
    local.y += yAjustValue;
    // The head faces −Z with +X to the avatar's right.
    const float forward = -local.z;
    yaw_ = glm::degrees(std::atan2(local.x, forward));
    pitch_ = glm::degrees(std::atan2(local.y, std::sqrt(local.x * local.x + forward * forward)));
    if (applier) applier->ApplyLookAt(yaw_, pitch_);
}

void VrmLookAtHead::SetVrm1RestFrame(const Transform& root) {
    if (!head) return;
    restFrame_ = glm::normalize(glm::conjugate(root.rotation()) * head->transform().rotation());
}

void VrmLookAtHead::LookAtTarget() {
    if (target) LookAt(target->transform().position());
}

void VrmLookAtHead::Update() {
    if (updateTiming == LookAtUpdateTiming::Update) LookAtTarget();
}

void VrmLookAtHead::LateUpdate() {
    if (updateTiming == LookAtUpdateTiming::AfterAnimation) LookAtTarget();
}

}  // namespace kelvaro::vrm
