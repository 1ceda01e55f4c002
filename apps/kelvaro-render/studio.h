// The stage kelvaro-render photographs: a camera that frames the avatars, a soft key light from the front
// left with soft shadows, and, under avatars, a floor that shows only those shadows.
#pragma once

#include "platform/engine/scene.h"
#include "platform/render/bounds.h"
#include "platform/render/camera.h"

namespace kelvaro::render_app {

// Adds the light; returns the camera, cleared to `background`.
render::Camera& BuildStudio(Scene& scene, const Color& background);

// Adds the shadow-only floor at this height (the lowest point of the avatars standing on it).
void PlaceFloor(Scene& scene, float height);

// Places the camera in front of the box (on its +Z side) so that all of it fits the picture.
void FrameBounds(render::Camera& camera, const render::Bounds& box, float aspect);

}  // namespace kelvaro::render_app
