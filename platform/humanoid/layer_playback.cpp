/*
 * Steps each layer's normalised time, turns it back into clip seconds, and samples and blends the
 * layers into one pose. Entry i of a span belongs to layer i of the controller. StateDuration
 * serves both conversions, so stepping and sampling agree on a clip's length.
 */
#include "platform/humanoid/layer_playback.h"

#include "platform/humanoid/human_pose_blend.h"

namespace kelvaro {
namespace {

// One second for a clip with no duration of its own.
constexpr float kStaticClipDuration = 1.0f;

const AnimatorState& StateOf(const RuntimeAnimatorController& controller, int layer,
                             const LayerPlayback& playback) {
    return controller.definition().layers().at(layer).states.at(playback.state);
}

}  // namespace

float StateDuration(const RuntimeAnimatorController& controller, const AnimatorState& state) {
    // A length of 0 must not come back: AdvanceLayers divides by this value.
    const auto clip = controller.clip(state.clipPlace);
    return clip && clip->length() > 0.0f ? clip->length() : kStaticClipDuration;
}

void AdvanceLayers(const RuntimeAnimatorController& controller, std::span<LayerPlayback> layers,
                   float deltaTime) {
    for (size_t i = 0; i < layers.size(); ++i) {
        const AnimatorState& state = StateOf(controller, static_cast<int>(i), layers[i]);
        // Half a second at speed 1 in a 2 s clip adds 0.25. The sum is not wrapped here.
        layers[i].normalizedTime += deltaTime * state.speed / StateDuration(controller, state);
    }
}

float LayerClipTime(const RuntimeAnimatorController& controller, int layer, const LayerPlayback& playback) {
    const AnimatorState& state = StateOf(controller, layer, playback);
    return playback.normalizedTime * StateDuration(controller, state);
}

bool EvaluateLayers(const RuntimeAnimatorController& controller, std::span<const LayerPlayback> layers,
                    HumanPose& pose) {
    bool any = false;
    HumanPose layerPose;
    for (size_t i = 0; i < layers.size(); ++i) {
        const int layer = static_cast<int>(i);
        const auto clip = controller.clip(StateOf(controller, layer, layers[i]).clipPlace);
        if (!clip) continue;
        // The first clip goes straight into `pose`, so its layer's weight is not used; later ones
        // need the separate buffer.
        clip->Sample(LayerClipTime(controller, layer, layers[i]), any ? layerPose : pose);
        if (any) pose = BlendHumanPoses(pose, layerPose, layers[i].weight);
        any = true;
    }
    return any;
}

}  // namespace kelvaro
