// The stage the avatars stand on: a soft key light from the front left and above that casts soft shadows,
// a floor that shows only those shadows, against a calm light studio background, and the viewer camera on
// its orbit rig.
//
// The rig: "CameraTarget" stands where the avatar stands (the placement component glides it onto the
// current avatar); its child "ObservationPivot", a little below the middle of a standing avatar, turns to
// orbit; "ViewShift", the pivot's child, moves the view aside while a panel covers the stage; the camera
// ("StageCamera") is its child on the pivot's depth axis, looking at the pivot. At start the
// camera frames a standing avatar at the origin, facing +Z (towards the camera), in the space between the
// slot bar and the mix bar. Nothing here moves; the orbit and placement components do.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/render/camera.h"

namespace kelvaro {

struct Stage {
    render::Camera& camera;
    GameObject& cameraTarget;
    GameObject& pivot;
    GameObject& viewShift;
    GameObject& shadowFloor;
};

Stage BuildStage(Scene& scene);

}  // namespace kelvaro
