// The placement panel: where the user moves, turns and scales the current slot's avatar. It lies over the
// bottom of the stage, just above the mix bar, hidden until its button ("PlacementButton", "Move", at the
// right edge of the stage under the slot bar) opens it; the same button closes it.
//
// Its controls, by name:
//   MoveUpButton, MoveDownButton, MoveLeftButton, MoveRightButton, MoveBackButton, MoveFrontButton
//                        arrows that move the avatar while they are held (press and release are separate
//                        events on each, for the scene to wire);
//   MoveSpeedButton      the arrows' speed multiplier, labelled "×1" (its label is the multiplier's text);
//   ResetHeightButton, ResetPositionButton
//   TurnSlider, TiltSlider, RollSlider   0–360 degrees each: about the vertical axis, pitch, roll;
//   ResetRotationButton
//   ScaleToggle          a two-finger pinch scales the avatar while it is on (off at start);
//   ResetScaleButton
// Nothing is wired here.
#pragma once

#include <array>

#include "app/stage/move_direction.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

// An arrow button: it is clicked like any button, and tells when it is pressed and released.
struct HoldButton {
    Ref<ui::Button> button;
    Ref<ui::EventTrigger> events;
};

struct PlacementPanel {
    Ref<ui::Button> openButton;
    Ref<GameObject> panel;
    std::array<HoldButton, kMoveDirectionCount> arrows;  // indexed by MoveDirection
    Ref<ui::Button> speedButton;
    Ref<ui::Text> speedLabel;
    Ref<ui::Button> resetHeightButton;
    Ref<ui::Button> resetPositionButton;
    Ref<ui::Slider> turnSlider;
    Ref<ui::Slider> tiltSlider;
    Ref<ui::Slider> rollSlider;
    Ref<ui::Button> resetRotationButton;
    Ref<ui::Toggle> scaleToggle;
    Ref<ui::Button> resetScaleButton;
};

// `bottom` is how far above the canvas's bottom the panel's bottom lies; `buttonTop` how far below the
// canvas's top the open button's top lies.
PlacementPanel BuildPlacementPanel(Scene& scene, GameObject& canvas, float bottom, float buttonTop);

}  // namespace kelvaro
