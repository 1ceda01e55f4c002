// An animation clip in muscle space: one curve of keys per channel (clip_channels.h), sampled with
// straight-line interpolation between keys. A clip whose keys all sit at time 0 is a static pose.
//
// Time runs from 0 to length(), the time of the last key. A looping clip wraps sampling times into
// that range; one that does not loop holds its first and last values outside it. A channel without a
// curve samples as its default value. Sampled body rotations are normalised.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/humanoid/clip_channels.h"
#include "platform/humanoid/human_pose.h"

namespace kelvaro {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, bool loop) : name_(std::move(name)), loop_(loop) {}

    // A one-key clip that holds this pose.
    static AnimationClip FromPose(std::string name, const HumanPose& pose);

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    float length() const { return length_; }

    // Replaces a channel's curve. Refuses (returns false, changes nothing) a channel out of range, or keys
    // that are not finite, start before 0 or do not strictly increase in time. No keys removes the curve.
    bool SetCurve(int channel, std::vector<Keyframe> keys);
    std::span<const Keyframe> curve(int channel) const { return curves_.at(channel); }

    void Sample(float time, HumanPose& pose) const;
    // Samples at a time within [0, length()] (held to it), without wrapping: the end of a loop is its end.
    void SampleWithin(float clipTime, HumanPose& pose) const;

private:
    std::string name_;
    bool loop_ = false;
    float length_ = 0.0f;
    std::array<std::vector<Keyframe>, kClipChannelCount> curves_;
};

}  // namespace kelvaro
