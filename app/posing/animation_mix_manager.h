// The pose mixer: per slot, the weight of the animation layer "BlendLayer", which blends the left pose
// (0) into the right pose (1).
//
// - Idle, the current slot's weight follows the mix slider every frame; other idle slots keep the
//   weight they had.
// - Playing, a slot's weight sweeps from the left end of its range (startPoseSetValue) to the right end
//   and back, without end. Each sweep starts exactly on its end value; the step that would overshoot
//   is never shown. One sweep takes slider maximum / (speedAdjusterMaxValue × speed ratio) seconds
//   whatever the range's width, because the rate factor grows with the width.
// - Every slot keeps its own range, markers, speed, blend value and playback state for the run; the
//   slot buttons put the sliders and markers back with the Load operations.
// Slots without a model (not filled) are not stepped. Nothing is stored between runs.
#pragma once

#include <array>

#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/humanoid/animator.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace kelvaro {

class AnimationMixManager : public Component {
public:
    // Per slot. The initial values fit a 0–1 mix slider; Start puts the range ends at the slider's ends.
    std::array<Ref<Animator>, kSlotCount> animator;
    std::array<float, kSlotCount> blendValue{};
    std::array<float, kSlotCount> startPoseSetValue{};
    std::array<float, kSlotCount> endPoseSetValue{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, kSlotCount> posePlaySpeedRatio{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, kSlotCount> speedAdjuster{8.0f, 8.0f, 8.0f, 8.0f, 8.0f};
    std::array<bool, kSlotCount> isPoseAnimeStart{};
    std::array<bool, kSlotCount> isReversePlay{};
    std::array<bool, kSlotCount> isIncreaseOnce{};
    std::array<bool, kSlotCount> isDecreaseOnce{};
    std::array<float, kSlotCount> x_position_L{-175.0f, -175.0f, -175.0f, -175.0f, -175.0f};
    std::array<float, kSlotCount> x_position_R{175.0f, 175.0f, 175.0f, 175.0f, 175.0f};

    float speedAdjusterMaxValue = 8.0f;
    float x_position = 0.0f;  // the marker x computed last
    Ref<ui::Slider> mixSlider;
    Ref<ui::Slider> posePlaySpeedRatioSlider;
    Ref<ui::RectTransform> mixStartPointBar_rect;
    Ref<ui::RectTransform> mixEndPointBar_rect;
    Ref<GameObject> animationPlayButton_ob;
    Ref<GameObject> animationStopButton_ob;
    Ref<ModelSlots> _modelNumberManager;

    // A model has been filed in the current slot with this animation controller.
    void SetAnimator(Animator& animator);

    void StartPoseAnime();
    // Stops the current slot where it is; its sweep direction is kept.
    void StopPoseAnime();

    // The mix slider's value becomes the left (right) end of the current slot's range.
    void SetLeftAnimeRange();
    void SetRightAnimeRange();
    // x_position from the mix slider: a 0–1 slider maps to −175 … +175.
    void SetBarPosition();
    void LoadBarPosition();

    void SetPlaySpeed(float sliderValue);
    void LoadPlaySpeed(int modelNumber);
    // Ignored while the current slot plays.
    void SetMixValue(float sliderValue);
    void LoadMixValue(int modelNumber);

    // One frame of slot modelNumber.
    void MoveVroid(int modelNumber);

    // Shows the stop button while the current slot plays, else the play button.
    void ChangePlayStopButton();

protected:
    void Start() override;
    void Update() override;

private:
    int CurrentSlot() const;
    void SetBlendWeight(int slot, float weight);
    // Keeps the rate factor of the current slot in step with the width of its range.
    void UpdateSpeedAdjuster(int slot);
    float MixSliderValue() const;
};

}  // namespace kelvaro
