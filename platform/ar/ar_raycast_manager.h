// Ray casts from the screen through the AR camera against the planes the plane manager tracks: each plane
// is its rectangle (edges included), seen from either side; hits come nearest first. A ray that runs along
// a plane hits nothing.
//
// The screen is the size last given to SetScreenSize (pixels, the whole screen is the camera's view).
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/ar/ar_plane_manager.h"
#include "platform/ar/ar_plane_raycaster.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"

namespace kelvaro::ar {

class ArRaycastManager : public ArPlaneRaycaster {
public:
    ArRaycastManager(const ArPlaneManager& planes, const render::Camera& camera);

    void SetScreenSize(glm::vec2 pixels) { screenSize_ = pixels; }

    bool Raycast(glm::vec2 screenPoint, std::vector<ArRaycastHit>& hits) override;

private:
    Ref<const ArPlaneManager> planes_;
    Ref<const render::Camera> camera_;
    glm::vec2 screenSize_{1.0f};
};

}  // namespace kelvaro::ar
