// What the avatar placement needs from an AR framework: a ray cast from a screen point against every
// detected plane. A framework's adapter derives from this and is given to the avatar placement when it is
// created.
//
// It says nothing about whether AR mode is on (that is the AR session's enabled state) and nothing
// about plane detection itself. The desktop application has no AR framework, so it adds none; tests
// add a scripted one.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/component.h"

namespace kelvaro {

// One place where a ray met a detected plane: the position of the hit's pose, in world space.
struct ArRaycastHit {
    glm::vec3 posePosition{0.0f};
};

class ArPlaneRaycaster : public Component {
public:
    // Casts a ray through a screen point (pixels, origin bottom-left) against planes of every kind.
    // `hits` is cleared and then filled with the hits ordered nearest first; true when there is one.
    virtual bool Raycast(glm::vec2 screenPoint, std::vector<ArRaycastHit>& hits) = 0;
};

}  // namespace kelvaro
