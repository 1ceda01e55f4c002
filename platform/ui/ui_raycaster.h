// Draw order of the interface, and which graphic is under a screen point.
//
// Canvases are drawn by sortOrder, then in scene order; inside a canvas, depth first, a parent before its
// children, earlier siblings before later ones, so later siblings lie on top (UiRegistry::InDrawOrder
// gives that order). The renderer draws in this order and the hit test picks the topmost (last drawn)
// graphic that takes the hit: enabled on an active object, raycastTarget set, inside its rectangle and
// every mask above it, and let through by its fade groups.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/scene.h"
#include "platform/ui/graphic.h"

namespace kelvaro::ui {

bool TakesHit(const Graphic& graphic, glm::vec2 screenPoint);
// The topmost graphic that takes a hit at this point, or nullptr.
Graphic* RaycastGraphics(const Scene& scene, glm::vec2 screenPoint);

}  // namespace kelvaro::ui
