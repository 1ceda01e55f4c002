// The face panel: a card at the right edge of the stage for the current slot's face. Its button
// ("FaceButton", "Face", under the placement button) opens and closes it; it starts hidden.
//
// From the top: the switches for automatic blink ("AutoBlinkToggle", "Blink"), gaze at the camera
// ("LookAtToggle", "Look at me") and breathing ("BreathToggle", "Breathing"); the one-tap faces
// ("PresetJoy" … "PresetNeutral"); then a scroll list ("BlendShapeList", its scrollbar
// "BlendShapeScrollbar") of the nineteen fixed sliders, each in its own row ("BlendRow_Joy" holding
// "BlendSlider_Joy"; the two gaze rows inside "EyeTransSliders"), followed by the detail rows that
// MakeDetailRow adds ("DetailRow_<shape>": its label, then "DetailSlider_<shape>").
// Face channels and the blush run 0–100, the blush placements −100–100, the gaze offsets −0.5–0.5
// (head units, about half a metre). Nothing is wired here.
#pragma once

#include <array>
#include <string>

#include "app/face/expression_panel.h"
#include "app/face/expression_preset.h"
#include "app/face/expression_slider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

struct FacePanel {
    Ref<ui::Button> openButton;
    Ref<GameObject> panel;
    Ref<ui::Toggle> autoBlinkToggle;
    Ref<ui::Toggle> lookAtToggle;
    Ref<ui::Toggle> breathToggle;
    std::array<Ref<ui::Button>, kExpressionPresetCount> presetButtons;
    std::array<Ref<ui::Slider>, kExpressionSliderCount> sliders;
    Ref<GameObject> eyeOffsetRows;
    Ref<ui::ScrollRect> scroll;
    // The scroll list's content: the detail rows go after the fixed ones.
    Ref<GameObject> list;
};

// `buttonTop` is how far below the canvas's top the open button's top lies, `bottom` how far above the
// canvas's bottom the card ends.
FacePanel BuildFacePanel(Scene& scene, GameObject& canvas, float buttonTop, float bottom);

// One detail row at the end of `list`.
ExpressionPanel::DetailRow MakeDetailRow(Scene& scene, GameObject& list, const std::string& shape);

}  // namespace kelvaro
