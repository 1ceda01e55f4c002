/*
 * Maps a flat channel number to its name, its default and its slot in a pose, and a name back to
 * its number. Tests in ascending order pick the muscle, position or rotation range, and
 * subtracting the first channel of that range gives the index inside it, so the order of the tests
 * matters.
 */
#include "platform/humanoid/clip_channels.h"

#include <array>

namespace kelvaro {
namespace {

constexpr std::array<std::string_view, 7> kBodyChannelNames = {
    "BodyPositionX", "BodyPositionY", "BodyPositionZ", "BodyRotationX",
    "BodyRotationY", "BodyRotationZ", "BodyRotationW",
};

// Body rotation components in channel order x, y, z, w.
float& RotationComponent(glm::quat& q, int component) {
    // Returned by reference, so reading and writing share one component order.
    return component == 3 ? q.w : q[component];
}

}  // namespace

std::string_view ClipChannelName(int channel) {
    if (channel < kMuscleCount) return MuscleName(static_cast<Muscle_TYPE>(channel));
    // Channel 98 gives index 3, "BodyRotationX"; a number past the last channel makes at() throw.
    return kBodyChannelNames.at(channel - kMuscleCount);
}

std::optional<int> ClipChannelFromName(std::string_view name) {
    if (auto muscle = MuscleFromName(name)) return MuscleIndex(*muscle);
    for (size_t i = 0; i < kBodyChannelNames.size(); ++i) {
        if (kBodyChannelNames[i] == name) return kMuscleCount + static_cast<int>(i);
    }
    return std::nullopt;
}

float DefaultChannelValue(int channel) {
    // With 95 muscles these are channels 96 (position y) and 101 (rotation w).
    const bool heightOrW = channel == kBodyPositionChannel + 1 || channel == kBodyRotationChannel + 3;
    return heightOrW ? 1.0f : 0.0f;
}

float ChannelValue(const HumanPose& pose, int channel) {
    if (channel < kMuscleCount) return pose.muscles[channel];
    if (channel < kBodyRotationChannel) return pose.bodyPosition[channel - kBodyPositionChannel];
    // A copy, because RotationComponent needs a mutable quaternion and the pose is const.
    glm::quat rotation = pose.bodyRotation;
    return RotationComponent(rotation, channel - kBodyRotationChannel);
}

void SetChannelValue(HumanPose& pose, int channel, float value) {
    if (channel < kMuscleCount) {
        pose.muscles[channel] = value;
    } else if (channel < kBodyRotationChannel) {
        pose.bodyPosition[channel - kBodyPositionChannel] = value;
    } else {
        RotationComponent(pose.bodyRotation, channel - kBodyRotationChannel) = value;
    }
}

}  // namespace kelvaro
