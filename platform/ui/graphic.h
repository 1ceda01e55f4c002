// Base of everything drawn on a canvas (text, image, raw image): a colour, and whether it takes hits.
//
// A graphic is drawn and hit while it is enabled on an active object (it is then in its scene's UiRegistry).
// It lies in the RectTransform of its object; without one it is neither drawn nor hit. The colour
// is multiplied by the opacity of the fade groups above it when drawn. raycastTarget false lets the
// pointer pass through to what lies below.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro::ui {

class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

protected:
    Graphic() = default;

    // Join and leave the scene's UiRegistry; final, so no kind of graphic can skip that.
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace kelvaro::ui
