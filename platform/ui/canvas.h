// The root of an interface tree: a screen-sized drawing surface for the controls below it.
//
// A canvas covers the whole screen. Its area in canvas units is pixelSize / scaleFactor, with the origin
// at the bottom-left corner; scaleFactor is how many pixels one unit covers (the application derives it
// from a reference resolution). The RectTransforms below it are laid out inside that area, and a
// RectTransform on the canvas's own object takes exactly that area.
//
// Canvases are drawn, and hit, by sortOrder (higher on top), then in scene order (later on top). A canvas
// below another canvas is part of the outer one's tree and adds nothing of its own. A canvas is drawn while
// it is enabled on an active object (it is then in its scene's UiRegistry).
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace kelvaro::ui {

class Canvas : public Component {
public:
    glm::vec2 pixelSize{0.0f};  // the screen, in pixels
    float scaleFactor = 1.0f;   // pixels per canvas unit
    int sortOrder = 0;

    glm::vec2 size() const { return scaleFactor > 0.0f ? pixelSize / scaleFactor : glm::vec2(0.0f); }

protected:
    // Join and leave the scene's UiRegistry; final, so the registry always knows the live canvases.
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace kelvaro::ui
