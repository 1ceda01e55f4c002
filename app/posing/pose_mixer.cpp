#include "app/posing/pose_mixer.h"

#include "platform/engine/scene.h"
#include "platform/humanoid/pose_mix_controller.h"

namespace kelvaro {
namespace {

// One slider unit is 350 marker units: a 0–1 slider spans the markers' track from −175 to +175.
constexpr float kSliderUnitsPerMarkerUnit = 0.0028571428f;

SlotMix WithSpeedRatio(float speedRatio) {
    SlotMix mix;
    mix.speedRatio = speedRatio;
    return mix;
}

void PlaceMarker(ui::RectTransform& marker, float x) {
    marker.transform().SetLocalPosition({x, 0.0f, 0.0f});
}

}  // namespace

PoseMixer::PoseMixer(ModelSlots& slots, const Controls& controls, float initialSpeedRatio)
    : slots_(RequireRef(Ref<ModelSlots>(slots), "the model slots")),
      mixSlider_(RequireRef(controls.mixSlider, "the mix slider")),
      speedSlider_(RequireRef(controls.speedSlider, "the speed slider")),
      startMarker_(RequireRef(controls.startMarker, "the range start marker")),
      endMarker_(RequireRef(controls.endMarker, "the range end marker")),
      playButton_(RequireRef(controls.playButton, "the play button")),
      stopButton_(RequireRef(controls.stopButton, "the stop button")),
      mixes_(WithSpeedRatio(initialSpeedRatio)) {
    slots.currentChanged.AddPersistentListener([this](Slot slot) { ShowSlot(slot); }, this);
}

void PoseMixer::Start() {
    for (SlotMix& mix : mixes_) {
        mix.rangeStart = mixSlider_->minValue();
        mix.rangeEnd = mixSlider_->maxValue();
    }
}

void PoseMixer::Update() {
    for (Slot slot : Slot::All()) {
        if (slots_->IsFilled(slot)) Step(slot);
    }
}

void PoseMixer::AdoptAvatar(Animator& animator) {
    CurrentMix().animator = animator;
}

void PoseMixer::Play() {
    SlotMix& mix = CurrentMix();
    mix.playing = true;
    mix.reverse = false;
}

void PoseMixer::Stop() {
    CurrentMix().playing = false;
}

void PoseMixer::Step(Slot slot) {
    SlotMix& mix = mixes_[slot];
    if (!mix.playing) {
        if (slot == slots_->current()) SetBlendWeight(mix, mixSlider_->value());
        return;
    }
    // Each sweep starts exactly on its end value.
    if (!mix.risingBegun && !mix.reverse) {
        mix.blendValue = mix.rangeStart;
        mix.risingBegun = true;
        mix.fallingBegun = false;
    }
    if (mix.risingBegun && mix.reverse && !mix.fallingBegun) {
        mix.blendValue = mix.rangeEnd;
        mix.risingBegun = false;
        mix.fallingBegun = true;
    }
    // The value shown is the one before this frame's step, so an overshoot past an end never shows.
    SetBlendWeight(mix, mix.blendValue);
    const float step = scene().time().deltaTime * mix.speedRatio * mix.rateFactor;
    if (mix.reverse) {
        mix.blendValue -= step;
        if (!(mix.blendValue > mix.rangeStart)) mix.reverse = false;
    } else {
        mix.blendValue += step;
        if (!(mix.blendValue < mix.rangeEnd)) mix.reverse = true;
    }
}

// The slot's avatar may be gone.
void PoseMixer::SetBlendWeight(const SlotMix& mix, float weight) {
    Animator* animator = mix.animator.Get();
    if (animator == nullptr) return;
    const int layer = animator->GetLayerIndex(kBlendLayerName);
    if (layer >= 0) animator->SetLayerWeight(layer, weight);
}

void PoseMixer::MarkRangeStart() {
    SlotMix& mix = CurrentMix();
    mix.rangeStart = mixSlider_->value();
    PlaceMarker(*startMarker_, MarkerX(mix.rangeStart));
    UpdateRateFactor(mix);
}

void PoseMixer::MarkRangeEnd() {
    SlotMix& mix = CurrentMix();
    mix.rangeEnd = mixSlider_->value();
    PlaceMarker(*endMarker_, MarkerX(mix.rangeEnd));
    UpdateRateFactor(mix);
}

// An empty range keeps the factor it had.
void PoseMixer::UpdateRateFactor(SlotMix& mix) {
    const float width = mix.rangeEnd - mix.rangeStart;
    if (width == 0.0f) return;
    mix.rateFactor = width / mixSlider_->maxValue() * kMaxRateFactor;
}

float PoseMixer::MarkerX(float sliderValue) const {
    return sliderValue / kSliderUnitsPerMarkerUnit - kMarkerTrackHalfWidth;
}

void PoseMixer::SetSpeedRatio(float sliderValue) {
    CurrentMix().speedRatio = sliderValue;
}

// While the slot plays, its blend value belongs to the sweep: moving the slider does not jump it.
void PoseMixer::SetMixValue(float sliderValue) {
    SlotMix& mix = CurrentMix();
    if (!mix.playing) mix.blendValue = sliderValue;
}

// Restoring a slider must not write its value back into a slot, so it does not notify.
void PoseMixer::ShowSlot(Slot slot) {
    const SlotMix& mix = mixes_[slot];
    mixSlider_->SetValueWithoutNotify(mix.blendValue);
    speedSlider_->SetValueWithoutNotify(mix.speedRatio);
    PlaceMarker(*startMarker_, MarkerX(mix.rangeStart));
    PlaceMarker(*endMarker_, MarkerX(mix.rangeEnd));
    ShowPlayStopButton();
}

void PoseMixer::ShowPlayStopButton() {
    const bool playing = CurrentMix().playing;
    stopButton_->SetActive(playing);
    playButton_->SetActive(!playing);
}

}  // namespace kelvaro
