// A perspective camera: what the renderer draws the scene from, and the colour it clears to.
//
// The camera looks along its object's forward axis (+Z of the transform, as Transform::LookAt aims it), with
// the transform's up axis up on screen. The clear colour's alpha is kept: a camera cleared with alpha 0 gives
// a picture with a transparent background.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace kelvaro::render {

class Camera : public Component {
public:
    float fieldOfView = 30.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 100.0f;
    Color clearColor{0.894f, 0.906f, 0.925f, 1.0f};  // sRGB; a soft studio grey

    // World to view space (GL convention: the view looks down -Z).
    glm::mat4 ViewMatrix() const;
    // View to clip space for a picture of this width / height.
    glm::mat4 ProjectionMatrix(float aspect) const;
};

}  // namespace kelvaro::render
