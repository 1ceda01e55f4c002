/*
 * Samples poses, reduces each to a floor placement, and chains the differences between placements
 * with Compose and Inverse. The pattern throughout is Compose(Inverse(from), to), which gives `to`
 * as seen from `from`. LayerMotion and LayerTravel apply it per layer and share BlendOverLayers
 * for the weighting, while WithoutTravel takes such a motion back out of a pose. No state is kept
 * between calls, so the caller supplies both the earlier and the later playback.
 */
#include "platform/humanoid/root_motion.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace kelvaro {
namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

glm::vec2 Turned(const glm::vec2& v, float heading) {
    // A turn about up by `heading` in the avatar frame: forward (z) towards right (x).
    const float c = std::cos(heading);
    const float s = std::sin(heading);
    // With heading 90°, c = 0 and s = 1, so forward (0, 1) becomes (1, 0), which is right.
    // Flipping a sign here would disagree with the atan2 in GroundPlacementOf.
    return {c * v.x + s * v.y, -s * v.x + c * v.y};
}

GroundMotion PlacementAt(const AnimationClip& clip, float clipTime) {
    HumanPose pose;
    clip.SampleWithin(clipTime, pose);
    return GroundPlacementOf(pose);
}

// The motion of one clip from clip time a to clip time b (b after a), loops counted.
GroundMotion ClipMotion(const AnimationClip& clip, float a, float b) {
    const float length = clip.length();
    if (!clip.loop() || length <= 0.0f) return Compose(Inverse(PlacementAt(clip, a)), PlacementAt(clip, b));
    // For length 2, a = 1.5 and b = 4.5, the loops are 0 and 2 and the times within them 1.5 and
    // 0.5. The motion is then 1.5 to the end, one whole loop, and the start to 0.5.
    const float loopsA = std::floor(a / length);
    const float loopsB = std::floor(b / length);
    const float inA = a - loopsA * length;
    const float inB = b - loopsB * length;
    if (loopsA == loopsB) return Compose(Inverse(PlacementAt(clip, inA)), PlacementAt(clip, inB));
    const GroundMotion start = PlacementAt(clip, 0.0f);
    const GroundMotion end = PlacementAt(clip, length);
    const GroundMotion wholeLoop = Compose(Inverse(start), end);
    GroundMotion motion = Compose(Inverse(PlacementAt(clip, inA)), end);
    for (float loop = loopsA + 1.0f; loop < loopsB; loop += 1.0f) motion = Compose(motion, wholeLoop);
    // Each piece is measured from its own starting placement, so the jump from the clip's end back
    // to its start adds no motion.
    return Compose(motion, Compose(Inverse(start), PlacementAt(clip, inB)));
}

GroundMotion Mix(const GroundMotion& a, const GroundMotion& b, float weight) {
    return {glm::mix(a.position, b.position, weight), a.heading + (b.heading - a.heading) * weight};
}

// Blends a motion of each layer that has a clip, as layers blend poses.
template <class LayerMotionOf>
GroundMotion BlendOverLayers(const RuntimeAnimatorController& controller,
                             std::span<const LayerPlayback> layers, LayerMotionOf motionOf) {
    GroundMotion motion;
    bool any = false;
    for (size_t i = 0; i < layers.size(); ++i) {
        const AnimatorState& state = controller.definition().layers().at(i).states.at(layers[i].state);
        const auto clip = controller.clip(state.clipPlace);
        if (!clip) continue;
        const GroundMotion own = motionOf(*clip, static_cast<int>(i));
        // The first layer that has a clip counts in full whatever its weight, since there is
        // nothing beneath it to mix with. Without any clip the result stays zero.
        motion = any ? Mix(motion, own, layers[i].weight) : own;
        any = true;
    }
    return motion;
}

}  // namespace

GroundMotion GroundPlacementOf(const HumanPose& pose) {
    // Heading of the body's forward direction projected on the floor.
    const glm::vec3 forward = pose.bodyRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return {{pose.bodyPosition.x, pose.bodyPosition.z}, std::atan2(forward.x, forward.z)};
}

GroundMotion Compose(const GroundMotion& a, const GroundMotion& b) {
    return {a.position + Turned(b.position, a.heading), a.heading + b.heading};
}

GroundMotion Inverse(const GroundMotion& motion) {
    // The offset is turned back as well as negated because Compose turns the second position by
    // the first heading; this way Compose(Inverse(m), m) comes out as zero.
    return {-Turned(motion.position, -motion.heading), -motion.heading};
}

HumanPose WithoutTravel(const HumanPose& pose, const GroundMotion& travelled) {
    HumanPose out = pose;
    const glm::vec2 local =
        Turned(glm::vec2(pose.bodyPosition.x, pose.bodyPosition.z) - travelled.position, -travelled.heading);
    out.bodyPosition.x = local.x;
    out.bodyPosition.z = local.y;
    // The turn goes on the left because the heading is about the avatar's up axis, not the body's
    // own. Height is left as it was.
    out.bodyRotation = glm::angleAxis(-travelled.heading, kUp) * pose.bodyRotation;
    return out;
}

GroundMotion LayerMotion(const RuntimeAnimatorController& controller, std::span<const LayerPlayback> before,
                         std::span<const LayerPlayback> after) {
    // Clips are chosen by the states in `after`, and `before` is indexed by the same layers, so it
    // needs at least as many entries.
    return BlendOverLayers(controller, after, [&](const AnimationClip& clip, int layer) {
        return ClipMotion(clip, LayerClipTime(controller, layer, before[layer]),
                          LayerClipTime(controller, layer, after[layer]));
    });
}

GroundMotion LayerTravel(const RuntimeAnimatorController& controller, std::span<const LayerPlayback> layers) {
    return BlendOverLayers(controller, layers, [&](const AnimationClip& clip, int layer) {
        HumanPose now;
        clip.Sample(LayerClipTime(controller, layer, layers[layer]), now);
        return Compose(Inverse(PlacementAt(clip, 0.0f)), GroundPlacementOf(now));
    });
}

}  // namespace kelvaro
