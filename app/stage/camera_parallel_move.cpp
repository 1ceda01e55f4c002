/*
 * Pans the camera with a two-finger drag. The second finger starts and gates the gesture, but the
 * travel is measured on the first, from beforePoint to nowPoint.
 */
#include "app/stage/camera_parallel_move.h"

#include "app/stage/screen_axes.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace kelvaro {

void CameraParallelMove::Update() {
    if (input == nullptr || !subCamera || input->touchCount() < 2) return;
    const Touch& first = input->GetTouch(0);
    const Touch& second = input->GetTouch(1);
    if (second.phase == TouchPhase::Began) beforePoint = {first.position, second.position};
    if (second.phase != TouchPhase::Moved) return;
    nowPoint = {first.position, second.position};

    Transform& cameraTransform = subCamera->transform();
    const float seconds = scene().time().deltaTime;
    const glm::vec2 travel = nowPoint[0] - beforePoint[0];
    if (travel.x != 0.0f) {
        horizontalPosition = travel.x * moveSpeed * seconds;
        MoveCamera(cameraTransform, -glm::vec3(horizontalPosition * kScreenRightAlongLocalX, 0.0f, 0.0f));
    }
    if (travel.y != 0.0f) {
        // Negated, so upward travel lowers the camera: 10 units over 0.02 s give -0.2 times
        // moveSpeed.
        varticalPosition = -travel.y * moveSpeed * seconds;
        MoveCamera(cameraTransform, {0.0f, varticalPosition, 0.0f});
    }
    // Makes the next step measure only new travel.
    beforePoint = nowPoint;
}

void CameraParallelMove::MoveCamera(Transform& cameraTransform, glm::vec3 step) const {
    // Only the camera's yaw is used, so its pitch does not tilt the pan; this component's own
    // orientation is applied afterwards.
    const glm::quat cameraYaw = EulerToQuat({0.0f, cameraTransform.localEulerAngles().y, 0.0f});
    cameraTransform.SetPosition(cameraTransform.position() +
                                transform().TransformDirection(cameraYaw * step));
}

}  // namespace kelvaro
