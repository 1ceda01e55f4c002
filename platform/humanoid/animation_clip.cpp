/*
 * Stores one keyframe curve per channel and evaluates all of them at a given time into a pose.
 * SetCurve is the gate that keeps keys finite and strictly ordered, and sampling relies on that
 * order. Sample wraps looping time, then shares SampleWithin with callers that need no wrapping.
 */
#include "platform/humanoid/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/humanoid/skeleton_pose.h"

namespace kelvaro {
namespace {

float SampleCurve(std::span<const Keyframe> keys, float time) {
    // Finds the first key later than time, so a time exactly on a key starts from that key.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    // Strictly increasing key times keep this divisor above zero. Keys (1, 10) and (3, 20) at time
    // 2 give f = 0.5 and the value 15.
    const float f = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

}  // namespace

AnimationClip AnimationClip::FromPose(std::string name, const HumanPose& pose) {
    AnimationClip clip(std::move(name), false);
    for (int channel = 0; channel < kClipChannelCount; ++channel) {
        clip.curves_[channel] = {Keyframe{0.0f, ChannelValue(pose, channel)}};
    }
    return clip;
}

bool AnimationClip::SetCurve(int channel, std::vector<Keyframe> keys) {
    if (channel < 0 || channel >= kClipChannelCount) return false;
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool finite = std::isfinite(keys[i].time) && std::isfinite(keys[i].value);
        const bool ordered = i == 0 ? keys[i].time >= 0.0f : keys[i].time > keys[i - 1].time;
        if (!finite || !ordered) return false;
    }
    curves_[channel] = std::move(keys);
    length_ = 0.0f;
    // Every curve is measured again, because the replaced one may have been the longest.
    for (const auto& curve : curves_) {
        if (!curve.empty()) length_ = std::max(length_, curve.back().time);
    }
    return true;
}

void AnimationClip::Sample(float time, HumanPose& pose) const {
    float at = time;
    if (loop_ && length_ > 0.0f) {
        at = std::fmod(time, length_);
        // fmod keeps the sign of time: with length 2, time -0.5 gives -0.5 and becomes 1.5.
        if (at < 0.0f) at += length_;
    }
    SampleWithin(at, pose);
}

void AnimationClip::SampleWithin(float clipTime, HumanPose& pose) const {
    const float at = std::clamp(clipTime, 0.0f, length_);
    for (int channel = 0; channel < kClipChannelCount; ++channel) {
        const auto& keys = curves_[channel];
        SetChannelValue(pose, channel, keys.empty() ? DefaultChannelValue(channel) : SampleCurve(keys, at));
    }
    // Rotation components are interpolated separately, which does not preserve unit length.
    pose.bodyRotation = NormalizedOrIdentity(pose.bodyRotation);
}

}  // namespace kelvaro
