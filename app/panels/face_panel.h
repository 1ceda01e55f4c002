// The face panel: a small card at the right edge of the stage with the current slot's two face switches,
// automatic blink ("AutoBlinkToggle", "Blink") and gaze at the camera ("LookAtToggle", "Look at me").
// Its button ("FaceButton", "Face", under the placement button) opens and closes it; it starts hidden.
// Nothing is wired here.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

struct FacePanel {
    Ref<ui::Button> openButton;
    Ref<GameObject> panel;
    Ref<ui::Toggle> autoBlinkToggle;
    Ref<ui::Toggle> lookAtToggle;
};

// `buttonTop` is how far below the canvas's top the open button's top lies.
FacePanel BuildFacePanel(Scene& scene, GameObject& canvas, float buttonTop);

}  // namespace kelvaro
