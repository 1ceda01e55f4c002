// The AR side of the stage: the session ("ARSession", disabled until the start decision), the device
// camera ("ARCamera", hidden until AR mode, with the camera's picture behind the scene), the detected planes
// ("ARPlanes") and the ray casts against them, all on one AR framework.
//
// The plane manager asks for horizontal planes from the start. The raycaster draws its rays through the
// AR camera on a screen of the size last given to it.
#pragma once

#include <memory>

#include "platform/ar/ar_framework.h"
#include "platform/ar/ar_plane_manager.h"
#include "platform/ar/ar_raycast_manager.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/scene.h"
#include "platform/render/camera.h"

namespace kelvaro {

struct ArRig {
    ar::ArSession& session;
    render::Camera& camera;
    ar::ArPlaneManager& planes;
    ar::ArRaycastManager& raycaster;
};

// Without a framework, the desktop's, which has no AR.
ArRig BuildArRig(Scene& scene, std::shared_ptr<ar::ArFramework> framework);

}  // namespace kelvaro
