#include "app/stage/camera_pan.h"

#include "app/stage/screen_axes.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace kelvaro {

CameraPan::CameraPan(GameObject& camera, const Input& input) : camera_(camera), input_(input) {}

void CameraPan::Update() {
    if (input_.touchCount() < 2) return;
    const Touch& first = input_.GetTouch(0);
    const Touch& second = input_.GetTouch(1);
    if (second.phase == TouchPhase::Began) beforePoint = {first.position, second.position};
    if (second.phase != TouchPhase::Moved) return;
    nowPoint = {first.position, second.position};
    PanBy(nowPoint[0] - beforePoint[0], scene().time().deltaTime);
    beforePoint = nowPoint;
}

void CameraPan::PanBy(glm::vec2 travel, float seconds) {
    Transform& cameraTransform = camera_->transform();
    if (travel.x != 0.0f) {
        lastSideStep = travel.x * moveSpeed * seconds;
        MoveCamera(cameraTransform, -glm::vec3(lastSideStep * kScreenRightAlongLocalX, 0.0f, 0.0f));
    }
    if (travel.y != 0.0f) {
        lastVerticalStep = -travel.y * moveSpeed * seconds;
        MoveCamera(cameraTransform, {0.0f, lastVerticalStep, 0.0f});
    }
}

void CameraPan::MoveCamera(Transform& cameraTransform, glm::vec3 step) const {
    const glm::quat cameraYaw = EulerToQuat({0.0f, cameraTransform.localEulerAngles().y, 0.0f});
    cameraTransform.SetPosition(cameraTransform.position() +
                                transform().TransformDirection(cameraYaw * step));
}

}  // namespace kelvaro
