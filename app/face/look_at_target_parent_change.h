// Keeps the shared gaze target on the camera that shows the current view, so that every avatar whose
// gaze is on looks at the viewer.
//
// Each mode switch of the stage hangs lookAtTargetObject under that mode's camera, at the camera's origin
// and with no turn of its own: subCamera in the 3D viewer, mainCamera in AR. As the camera's child the
// target follows every move of the camera from then on (the viewer camera rides an orbit pivot, the AR
// camera the device), with no per-frame work here. It stays under the camera of the last switch.
//
// The engine keeps no global "main camera" (the renderer is handed the camera it draws from), so the scene
// names the camera that renders the AR view in mainCamera. A switch to a camera that is not set, or
// without a target, changes nothing and logs a warning.
#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class LookAtTargetParentChange : public Component {
public:
    Ref<GameObject> lookAtTargetObject;  // an empty object; every gaze component aims at it
    Ref<GameObject> subCamera;           // the camera of the 3D viewer
    Ref<GameObject> mainCamera;          // the camera that renders the AR view

    // On entering the AR mode.
    void ChangeLookAtTargetParentMainCamera();
    // On entering the 3D viewer mode.
    void ChangeLookAtTargetParentSubCamera();

private:
    void HangTargetUnder(GameObject* camera, std::string_view cameraField);
};

}  // namespace kelvaro
