// The stage's own controls, in a column at the left edge of the stage under the slot bar, and its two notes.
//
// By name:
//   CameraResetButton    "Front": frames the current avatar whole, from the front;
//   ModeChangeButton     switches between the 3D viewer and AR; labelled with the mode it goes to ("AR" at
//                        start; the mode switch relabels it);
//   ARPlaneResetButton   "Floor scan" (AR mode only): discards the planes found and looks again;
//   ARPlaneVisibilityButton  "Hide floor" / "Show floor" (AR mode only): hides the found planes' marks and
//                        stops looking, or shows them and looks for horizontal planes again; its label
//                        names what a press does (planeVisibilityLabels);
//   SmartphoneModeText   the note that AR is unavailable and the stage is the 3D viewer (hidden at start);
//   StartInformationText what to do in AR mode: find the floor and drag the avatar onto it (shown at
//                        start, until the start decision hides it).
// The texts are built in English; their translation components give the Japanese ones on a Japanese
// device. Nothing is wired here.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace kelvaro {

struct StageControls {
    Ref<ui::Button> cameraResetButton;
    Ref<ui::Button> modeButton;
    Ref<ui::Text> modeLabel;
    Ref<ui::Button> planeResetButton;
    Ref<ui::Button> planeVisibilityButton;
    Ref<ui::Text> planeVisibilityLabel;
    // The visibility button's labels in the device language: .first while the planes are shown (hide
    // them), .second while they are hidden (show them).
    std::pair<std::string, std::string> planeVisibilityLabels;
    Ref<GameObject> arUnavailableNote;
    Ref<GameObject> startInformation;
};

// `buttonTop` is how far below the canvas's top the first button's top lies.
// The buttons go down the left side from `buttonTop`; the notes lie across the stage at `noteTop`.
StageControls BuildStageControls(Scene& scene, GameObject& canvas, float buttonTop, float noteTop);

}  // namespace kelvaro
