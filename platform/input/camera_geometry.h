// What a camera looks at, as far as picking needs it: view and projection matrices and the viewport.
//
// The renderer's camera fills one in each frame; input code turns screen points into world rays with it.
// Matrices follow OpenGL's conventions (clip-space depth from -1 to 1, as GLM builds them). The viewport
// is in screen pixels with the origin at the bottom-left corner, like every screen position here.
#pragma once

#include <glm/glm.hpp>

#include "platform/input/ray.h"

namespace kelvaro {

struct Viewport {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

struct CameraGeometry {
    glm::mat4 view{1.0f};        // world to camera
    glm::mat4 projection{1.0f};  // camera to clip space
    Viewport viewport;

    // The ray from the near plane through this screen point, into the scene.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // Where a world point lands on the screen (pixels); z is the depth in 0 (near) to 1 (far).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
};

}  // namespace kelvaro
