// The stage the avatars stand on: a camera that frames a standing avatar in the space between the slot
// bar and the mix bar, a soft key light from the front left and above that casts soft shadows, and a
// floor that shows only those shadows, against a calm light studio background.
//
// Avatars stand at the origin facing +Z (towards the camera). The camera is fixed here; moving it is the
// observation camera's part.
#pragma once

#include "platform/engine/scene.h"
#include "platform/render/camera.h"

namespace kelvaro {

render::Camera& BuildStage(Scene& scene);

}  // namespace kelvaro
