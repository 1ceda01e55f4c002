// Keeps the shared gaze target on the camera that shows the current view, so that every avatar whose
// gaze is on looks at the viewer.
//
// Each mode switch of the stage hangs the target under that mode's camera, at the camera's origin and
// with no turn of its own: the viewer camera in the 3D viewer, the AR camera in AR. As the camera's child
// the target follows every move of the camera from then on (the viewer camera rides an orbit pivot, the
// AR camera the device), with no per-frame work here. It stays under the camera of the last switch.
//
// The engine keeps no global "main camera" (the renderer is handed the camera it draws from), so the scene
// names the camera that renders the AR view, when it has one. A switch to a camera that is not given, or
// is gone, changes nothing and logs a warning.
#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class GazeTargetMount : public Component {
public:
    // `target` is an empty object that every gaze component aims at.
    GazeTargetMount(GameObject& target, GameObject& viewerCamera, OptionalRef<GameObject> arCamera = {});

    // On entering the AR mode.
    void MountOnArCamera();
    // On entering the 3D viewer mode.
    void MountOnViewerCamera();

private:
    void HangTargetUnder(GameObject* camera, std::string_view which);

    Ref<GameObject> target_;
    Ref<GameObject> viewerCamera_;
    OptionalRef<GameObject> arCamera_;
};

}  // namespace kelvaro
