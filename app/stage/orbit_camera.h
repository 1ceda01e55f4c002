// Orbit and zoom of the viewer camera in the 3D viewer mode. The component sits on the orbit pivot, whose
// rotation is the view direction; the camera is a child of the pivot that looks at the pivot's origin
// along the pivot's depth axis (+Z) from its −Z side, so turning the pivot swings the camera around the
// origin and moving the camera along its local z zooms.
//
// On top of the shared drag and pinch reading (observation_gesture.h):
//   - automatic turn: the pivot's yaw moves by frame time × autoRotateSpeed, as a slow drag to the left;
//   - pinch: when a pinch begins baseCameraPos takes the camera's local position; each step puts the
//     camera's local z at baseCameraPos.z + (current finger distance − basePinchDistance) ×
//     pinchZoomSpeed × 0.05, so spreading the fingers moves it forward and pinching moves it back. Its x
//     and y are kept. There is no bound on the distance;
//   - drag: the pitch changes by −swipeTurnSpeed × dy × 0.01, and the view swings by swipeTurnSpeed × dx
//     × 0.01 degrees of yaw towards the screen's right (screen_axes.h), so the camera goes round the other
//     way and the model turns with the finger. A new pitch outside both windows
//     [−10, maxCameraAngleX] and [minCameraAngleX, 370] is refused whole (the pitch stays, the yaw still
//     changes); the windows' outer ends catch a step across 0°, as the pivot reports angles in 0–360.
//     The roll is always put to 0.
// It never moves the pivot's position: the placement glides the camera target onto the current avatar.
#pragma once

#include <glm/glm.hpp>

#include "app/stage/observation_gesture.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"

namespace kelvaro {

class OrbitCamera : public ObservationGesture {
public:
    // `camera`: the viewer camera, a child of the pivot this component sits on.
    OrbitCamera(render::Camera& camera, const Input& input);

    // Tuning settings (with those of ObservationGesture).
    float minCameraAngleX = 310.0f;  // lower end of the upper pitch window, degrees
    float maxCameraAngleX = 20.0f;   // upper end of the lower pitch window, degrees
    float pinchZoomSpeed = 100.0f;   // the camera moves pinchZoomSpeed × 0.05 units per pixel of spread

    glm::vec3 baseCameraPos{0.0f};  // camera local position when the current pinch began

protected:
    void AutoTurn(float seconds) override;
    void BeginPinch() override;
    void PinchStep(float fingerDistance) override;
    void DragStep(glm::vec2 travel) override;

private:
    bool IsPitchAllowed(float pitch) const;

    Ref<render::Camera> camera_;
};

}  // namespace kelvaro
