#include "app/stage/orbit_camera.h"

#include "app/stage/screen_axes.h"
#include "platform/engine/transform.h"

namespace kelvaro {
namespace {

constexpr float kZoomPerPixel = 0.05f;
// The outer ends of the two pitch windows, beyond 0 and 360, so that a step across 0° is accepted.
constexpr float kLowestPitch = -10.0f;
constexpr float kHighestPitch = 370.0f;

}  // namespace

OrbitCamera::OrbitCamera(render::Camera& camera, const Input& input)
    : ObservationGesture(input), camera_(camera) {}

// The same turn as a steady drag to the left of autoRotateSpeed × 100 / swipeTurnSpeed pixels a second.
void OrbitCamera::AutoTurn(float seconds) {
    const glm::vec3 angles = transform().eulerAngles();
    const float yaw = angles.y - seconds * autoRotateSpeed * kScreenRightAlongLocalX;
    transform().SetEulerAngles({angles.x, yaw, 0.0f});
}

void OrbitCamera::BeginPinch() {
    baseCameraPos = camera_->transform().localPosition();
}

void OrbitCamera::PinchStep(float fingerDistance) {
    Transform& cameraTransform = camera_->transform();
    glm::vec3 position = cameraTransform.localPosition();
    position.z = baseCameraPos.z + (basePinchDistance - fingerDistance) * pinchZoomSpeed * -kZoomPerPixel;
    cameraTransform.SetLocalPosition(position);
}

void OrbitCamera::DragStep(glm::vec2 travel) {
    const glm::vec3 angles = transform().eulerAngles();
    float pitch = angles.x + swipeTurnSpeed * travel.y * -kTurnPerPixel;
    const float yaw = angles.y + swipeTurnSpeed * travel.x * kTurnPerPixel * kScreenRightAlongLocalX;
    if (!IsPitchAllowed(pitch)) pitch = angles.x;
    transform().SetEulerAngles({pitch, yaw, 0.0f});
}

bool OrbitCamera::IsPitchAllowed(float pitch) const {
    return (pitch >= kLowestPitch && pitch <= maxCameraAngleX) ||
           (pitch >= minCameraAngleX && pitch <= kHighestPitch);
}

}  // namespace kelvaro
