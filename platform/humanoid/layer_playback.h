// Playing a controller's layers, without the scene: each layer's current state and normalised time
// (0 at the start of its clip, 1 at its end, on past 1 as playback goes on), advancing them by a time
// step, and sampling and blending the layers into one muscle-space pose.
//
// A state's duration is its clip's length; a static pose clip (length 0) and an empty clip place count
// as one second, so normalised time still runs. Layers whose state has no clip are left out of the
// blend; the first layer with a clip is taken whole and each later one blended over it by its weight.
#pragma once

#include <span>

#include "platform/humanoid/animator_controller.h"
#include "platform/humanoid/human_pose.h"

namespace kelvaro {

struct LayerPlayback {
    int state = 0;  // index into the layer's states
    float normalizedTime = 0.0f;
    float weight = 0.0f;
};

float StateDuration(const RuntimeAnimatorController& controller, const AnimatorState& state);

void AdvanceLayers(const RuntimeAnimatorController& controller, std::span<LayerPlayback> layers,
                   float deltaTime);

// The clip time (seconds) a layer samples at.
float LayerClipTime(const RuntimeAnimatorController& controller, int layer, const LayerPlayback& playback);

// False, and `pose` untouched, when no layer has a clip to play.
bool EvaluateLayers(const RuntimeAnimatorController& controller, std::span<const LayerPlayback> layers,
                    HumanPose& pose);

}  // namespace kelvaro
