// The channels an animation clip can carry: the 95 muscles (numbered as Muscle_TYPE), then body
// position x, y, z and body rotation x, y, z, w. Each has a name (the muscle's Muscle_TYPE name,
// "BodyPositionX", …, "BodyRotationW") and the value a pose takes where a clip has no curve for it:
// muscles 0, body position (0, 1, 0), body rotation the identity.
#pragma once

#include <optional>
#include <string_view>

#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/muscles.h"

namespace kelvaro {

inline constexpr int kBodyPositionChannel = kMuscleCount;      // x, y, z follow
inline constexpr int kBodyRotationChannel = kMuscleCount + 3;  // x, y, z, w follow
inline constexpr int kClipChannelCount = kMuscleCount + 7;

std::string_view ClipChannelName(int channel);
std::optional<int> ClipChannelFromName(std::string_view name);
float DefaultChannelValue(int channel);

// The channel's value in a pose, and setting it (the body rotation is left as set, unnormalised).
float ChannelValue(const HumanPose& pose, int channel);
void SetChannelValue(HumanPose& pose, int channel, float value);

}  // namespace kelvaro
