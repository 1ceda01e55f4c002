#include "app/posing/animation_mix_manager.h"

#include <algorithm>
#include <string>

#include "app/posing/interface_visibility.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/pose_mix_controller.h"

namespace kelvaro {
namespace {

// One slider unit is 350 marker units: a 0–1 slider spans the markers' track from −175 to +175.
constexpr float kSliderUnitsPerMarkerUnit = 0.0028571428f;
constexpr float kMarkerTrackHalfWidth = 175.0f;

bool IsSlot(int number) {
    return number >= 0 && number < kSlotCount;
}

}  // namespace

void AnimationMixManager::Start() {
    if (!mixSlider) return;
    startPoseSetValue.fill(mixSlider->minValue());
    endPoseSetValue.fill(mixSlider->maxValue());
}

void AnimationMixManager::Update() {
    if (!_modelNumberManager) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (_modelNumberManager->IsFilled(Slot::At(slot))) MoveVroid(slot);
    }
}

int AnimationMixManager::CurrentSlot() const {
    return _modelNumberManager ? std::clamp(_modelNumberManager->current().number(), 0, kSlotCount - 1) : 0;
}

float AnimationMixManager::MixSliderValue() const {
    return mixSlider ? mixSlider->value() : 0.0f;
}

void AnimationMixManager::SetAnimator(Animator& slotAnimator) {
    animator[static_cast<size_t>(CurrentSlot())] = slotAnimator;
}

void AnimationMixManager::StartPoseAnime() {
    const auto slot = static_cast<size_t>(CurrentSlot());
    isPoseAnimeStart[slot] = true;
    // Play starts upward. If isIncreaseOnce is still set from a stopped upward sweep, it goes on
    // from blendValue; if a downward sweep has cleared it, MoveVroid first puts the value on the
    // left end.
    isReversePlay[slot] = false;
}

void AnimationMixManager::StopPoseAnime() {
    isPoseAnimeStart[static_cast<size_t>(CurrentSlot())] = false;
}

void AnimationMixManager::MoveVroid(int modelNumber) {
    if (!IsSlot(modelNumber)) {
        LogWarning("MoveVroid: there is no slot " + std::to_string(modelNumber));
        return;
    }
    const auto k = static_cast<size_t>(modelNumber);
    if (!isPoseAnimeStart[k]) {
        if (modelNumber == CurrentSlot()) SetBlendWeight(modelNumber, MixSliderValue());
        return;
    }
    // Each sweep starts exactly on its end value.
    if (!isIncreaseOnce[k] && !isReversePlay[k]) {
        // isIncreaseOnce stays set during the upward sweep, so this happens only in its first
        // frame. Done in each frame, it would pin the value to the left end.
        blendValue[k] = startPoseSetValue[k];
        isIncreaseOnce[k] = true;
        isDecreaseOnce[k] = false;
    }
    // True in the first frame after the upward sweep has turned. Clearing isIncreaseOnce also
    // prepares the check above for the next turn at the left end.
    if (isIncreaseOnce[k] && isReversePlay[k] && !isDecreaseOnce[k]) {
        blendValue[k] = endPoseSetValue[k];
        isIncreaseOnce[k] = false;
        isDecreaseOnce[k] = true;
    }
    // The value shown is the one before this frame's step, so an overshoot past an end never shows.
    SetBlendWeight(modelNumber, blendValue[k]);
    const float step = scene().time().deltaTime * posePlaySpeedRatio[k] * speedAdjuster[k];
    if (isReversePlay[k]) {
        blendValue[k] -= step;
        if (!(blendValue[k] > startPoseSetValue[k])) isReversePlay[k] = false;
    } else {
        blendValue[k] += step;
        // Only the direction changes here. In a range of 0 to 1, 0.95 plus a step of 0.1 leaves
        // 1.05 in blendValue; the next frame replaces it with 1 before showing it. The negated
        // comparison also turns on a value exactly at the end.
        if (!(blendValue[k] < endPoseSetValue[k])) isReversePlay[k] = true;
    }
}

void AnimationMixManager::SetBlendWeight(int slot, float weight) {
    Animator* slotAnimator = animator[static_cast<size_t>(slot)].Get();
    if (slotAnimator == nullptr) return;
    // The layer is looked up by name on each call, so a changed controller needs no cached index
    // renewed. A negative index means there is no such layer, and the weight is dropped.
    const int layer = slotAnimator->GetLayerIndex(kBlendLayerName);
    if (layer >= 0) slotAnimator->SetLayerWeight(layer, weight);
}

void AnimationMixManager::SetLeftAnimeRange() {
    const int slot = CurrentSlot();
    // The range end must be written before UpdateSpeedAdjuster reads it. SetBarPosition leaves its
    // result in the shared x_position, which the marker and x_position_L take before another call
    // overwrites it.
    startPoseSetValue[static_cast<size_t>(slot)] = MixSliderValue();
    SetBarPosition();
    if (mixStartPointBar_rect) mixStartPointBar_rect->transform().SetLocalPosition({x_position, 0.0f, 0.0f});
    x_position_L[static_cast<size_t>(slot)] = x_position;
    UpdateSpeedAdjuster(slot);
}

void AnimationMixManager::SetRightAnimeRange() {
    const int slot = CurrentSlot();
    endPoseSetValue[static_cast<size_t>(slot)] = MixSliderValue();
    SetBarPosition();
    if (mixEndPointBar_rect) mixEndPointBar_rect->transform().SetLocalPosition({x_position, 0.0f, 0.0f});
    x_position_R[static_cast<size_t>(slot)] = x_position;
    UpdateSpeedAdjuster(slot);
}

// An empty range keeps the factor it had.
void AnimationMixManager::UpdateSpeedAdjuster(int slot) {
    const auto k = static_cast<size_t>(slot);
    const float width = endPoseSetValue[k] - startPoseSetValue[k];
    if (width == 0.0f || !mixSlider) return;
    // Ends of 0.25 and 0.75 on a slider with maximum 1 and a top factor of 8 give 0.5 / 1 × 8 = 4.
    // At speed ratio 1 the sweep takes 0.5 / 4 = 0.125 seconds, the same as the full range with 1
    // / 8.
    speedAdjuster[k] = width / mixSlider->maxValue() * speedAdjusterMaxValue;
}

void AnimationMixManager::SetBarPosition() {
    // A slider value of 0.25 gives 87.5 − 175 = −87.5, halfway between the left end and the
    // centre.
    x_position = MixSliderValue() / kSliderUnitsPerMarkerUnit - kMarkerTrackHalfWidth;
}

void AnimationMixManager::LoadBarPosition() {
    const auto slot = static_cast<size_t>(CurrentSlot());
    // The stored positions are needed because the mix slider holds a single value and cannot give
    // back both range ends.
    if (mixStartPointBar_rect) {
        mixStartPointBar_rect->transform().SetLocalPosition({x_position_L[slot], 0.0f, 0.0f});
    }
    if (mixEndPointBar_rect)
        mixEndPointBar_rect->transform().SetLocalPosition({x_position_R[slot], 0.0f, 0.0f});
}

void AnimationMixManager::SetPlaySpeed(float sliderValue) {
    posePlaySpeedRatio[static_cast<size_t>(CurrentSlot())] = sliderValue;
}

// Restoring a slider must not write its value back into a slot, so it does not notify.
void AnimationMixManager::LoadPlaySpeed(int modelNumber) {
    if (!IsSlot(modelNumber)) {
        LogWarning("LoadPlaySpeed: there is no slot " + std::to_string(modelNumber));
        return;
    }
    if (posePlaySpeedRatioSlider) {
        posePlaySpeedRatioSlider->SetValueWithoutNotify(posePlaySpeedRatio[static_cast<size_t>(modelNumber)]);
    }
}

// While the slot plays, its blend value belongs to the sweep: moving the slider does not jump it.
void AnimationMixManager::SetMixValue(float sliderValue) {
    const auto slot = static_cast<size_t>(CurrentSlot());
    if (!isPoseAnimeStart[slot]) blendValue[slot] = sliderValue;
}

void AnimationMixManager::LoadMixValue(int modelNumber) {
    if (!IsSlot(modelNumber)) {
        LogWarning("LoadMixValue: there is no slot " + std::to_string(modelNumber));
        return;
    }
    // For a playing slot this is the value its sweep has reached, which can lie one step past the
    // range's end.
    if (mixSlider) mixSlider->SetValueWithoutNotify(blendValue[static_cast<size_t>(modelNumber)]);
}

void AnimationMixManager::ChangePlayStopButton() {
    // StartPoseAnime and StopPoseAnime do not call this, so it has to run after them for the
    // buttons to match.
    const bool playing = isPoseAnimeStart[static_cast<size_t>(CurrentSlot())];
    SetShown(animationStopButton_ob, playing);
    SetShown(animationPlayButton_ob, !playing);
}

}  // namespace kelvaro
