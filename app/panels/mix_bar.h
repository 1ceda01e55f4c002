// The mix bar at the bottom of the screen: the mix slider ("MixSlider", 0 the left pose … 1 the right pose)
// with its two range markers ("MixStartMarker", "MixEndMarker") and the range buttons beside it
// ("RangeStartButton", "RangeEndButton"); the playback speed slider ("SpeedSlider"); and the left and
// right pose buttons ("LeftPoseButton", "RightPoseButton", "Pose L" / "Pose R") around the play and stop
// buttons ("PlayButton", "StopButton", one shown at a time). Nothing is wired here.
//
// The markers move in the pose mixer's own units, x from −175 (slider minimum) to +175 (maximum): they
// sit on a rail ("MixRangeRail") that is 350 of those units wide and stretched over the handle's travel,
// so a marker at x lies where the handle stands for the same value.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace kelvaro {

struct MixBar {
    Ref<ui::Slider> mixSlider;
    Ref<ui::RectTransform> startMarker;
    Ref<ui::RectTransform> endMarker;
    Ref<ui::Button> rangeStartButton;
    Ref<ui::Button> rangeEndButton;
    Ref<ui::Slider> speedSlider;
    Ref<ui::Button> leftPoseButton;
    Ref<ui::Button> rightPoseButton;
    Ref<ui::Button> playButton;
    Ref<ui::Button> stopButton;
};

// The bar covers the bottom of the canvas, kMixBarHeight units tall.
inline constexpr float kMixBarHeight = 392.0f;

struct SpeedRange {
    float min;
    float max;
    float initial;
};

MixBar BuildMixBar(Scene& scene, GameObject& canvas, const SpeedRange& speed);

}  // namespace kelvaro
