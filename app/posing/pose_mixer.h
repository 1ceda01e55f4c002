// The pose mixer: per slot, the weight of the animation layer "BlendLayer", which blends the left pose
// (0) into the right pose (1).
//
// - Idle, the current slot's weight follows the mix slider every frame; other idle slots keep the
//   weight they had.
// - Playing, a slot's weight sweeps from the start of its range to the end and back, without end. Each
//   sweep starts exactly on its end value; the step that would overshoot is never shown. One sweep takes
//   slider maximum / (kMaxRateFactor × speed ratio) seconds whatever the range's width, because the rate
//   factor grows with the width.
// - Every slot keeps its own range, markers, speed, blend value and playback state for the run; choosing
//   a slot puts its sliders, markers and play/stop button back.
// Slots without a model (not filled) are not stepped. Nothing is stored between runs.
#pragma once

#include "app/slots/model_slots.h"
#include "app/slots/per_slot.h"
#include "app/slots/slot.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/humanoid/animator.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace kelvaro {

// A 0–1 mix slider maps to marker x −175 … +175.
inline constexpr float kMarkerTrackHalfWidth = 175.0f;
inline constexpr float kMaxRateFactor = 8.0f;

// One slot's mix. The initial values fit a 0–1 mix slider; Start puts the range ends at the slider's ends.
struct SlotMix {
    Ref<Animator> animator;
    float blendValue = 0.0f;
    float rangeStart = 0.0f;
    float rangeEnd = 1.0f;
    float speedRatio = 1.0f;
    float rateFactor = kMaxRateFactor;  // grows with the width of the range
    bool playing = false;
    bool reverse = false;
    // The current sweep up (down) has begun on its end value.
    bool risingBegun = false;
    bool fallingBegun = false;
};

class PoseMixer : public Component {
public:
    struct Controls {
        Ref<ui::Slider> mixSlider;
        Ref<ui::Slider> speedSlider;
        Ref<ui::RectTransform> startMarker;
        Ref<ui::RectTransform> endMarker;
        Ref<GameObject> playButton;
        Ref<GameObject> stopButton;
    };

    // Every slot starts at `initialSpeedRatio`.
    PoseMixer(ModelSlots& slots, const Controls& controls, float initialSpeedRatio);

    const SlotMix& mixOf(Slot slot) const { return mixes_[slot]; }

    // A model has been filed in the current slot with this animation controller.
    void AdoptAvatar(Animator& animator);

    void Play();
    // Stops the current slot where it is; its sweep direction is kept.
    void Stop();

    // The mix slider's value becomes the start (end) of the current slot's range; its marker moves there.
    void MarkRangeStart();
    void MarkRangeEnd();

    void SetSpeedRatio(float sliderValue);
    // Ignored while the current slot plays.
    void SetMixValue(float sliderValue);

    // Shows the stop button while the current slot plays, else the play button.
    void ShowPlayStopButton();

protected:
    void Start() override;
    void Update() override;

private:
    SlotMix& CurrentMix() { return mixes_[slots_->current()]; }
    // One frame of the slot.
    void Step(Slot slot);
    void SetBlendWeight(const SlotMix& mix, float weight);
    // Keeps the rate factor in step with the width of the range.
    void UpdateRateFactor(SlotMix& mix);
    // Where on the track a marker for this slider value sits.
    float MarkerX(float sliderValue) const;
    // The slot's sliders, markers and play/stop button.
    void ShowSlot(Slot slot);

    Ref<ModelSlots> slots_;
    Ref<ui::Slider> mixSlider_;
    Ref<ui::Slider> speedSlider_;
    Ref<ui::RectTransform> startMarker_;
    Ref<ui::RectTransform> endMarker_;
    Ref<GameObject> playButton_;
    Ref<GameObject> stopButton_;
    PerSlot<SlotMix> mixes_;
};

}  // namespace kelvaro
