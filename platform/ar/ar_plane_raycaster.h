// A ray cast from a screen point against the detected planes, as the avatar placement uses it. The AR
// raycaster (ar_raycast_manager.h) implements it; tests may give a scripted one.
//
// It says nothing about whether AR mode is on (that is the AR session's enabled state).
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/component.h"

namespace kelvaro::ar {

// One place where a ray met a detected plane: the position of the hit's pose, in world space, and how far
// it lies from the ray's start.
struct ArRaycastHit {
    glm::vec3 posePosition{0.0f};
    float distance = 0.0f;
};

class ArPlaneRaycaster : public Component {
public:
    // Casts a ray through a screen point (pixels, origin bottom-left) against planes of every kind.
    // `hits` is cleared and then filled with the hits ordered nearest first; true when there is one.
    virtual bool Raycast(glm::vec2 screenPoint, std::vector<ArRaycastHit>& hits) = 0;
};

}  // namespace kelvaro::ar
