#include "platform/vrm/vrm_look_at_head.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace kelvaro::vrm {

void VrmLookAtHead::LookAt(const glm::vec3& worldPoint) {
    if (!head) return;
    glm::vec3 local =
        glm::conjugate(restFrame_) * (head->transform().InverseTransformPoint(worldPoint) - offsetFromHead);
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
    const glm::quat rest = glm::conjugate(root.rotation()) * head->transform().rotation();
    // Half a turn about Y makes the +Z-facing model frame face −Z with +X to the avatar's right.
    restFrame_ = glm::normalize(glm::conjugate(rest) * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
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
