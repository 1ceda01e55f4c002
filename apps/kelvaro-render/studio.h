// The stage kelvaro-render photographs: a camera that frames the avatars, a soft key light from the front
// left with soft shadows, and a floor that shows only those shadows.
#pragma once

#include "platform/engine/scene.h"
#include "platform/render/bounds.h"
#include "platform/render/camera.h"

namespace kelvaro::render_app {

// Adds the light and the floor; returns the camera, cleared to `background`.
render::Camera& BuildStudio(Scene& scene, const Color& background);

// Places the camera in front of the box (on its +Z side) so that all of it fits the picture.
void FrameBounds(render::Camera& camera, const render::Bounds& box, float aspect);

}  // namespace kelvaro::render_app
