// Our JSON file format for animation clips (".clip.json"), and reading and writing it.
//
//   {
//     "format": "kelvaro-clip",        required, exactly this
//     "version": 1,                    required; this reader reads version 1
//     "name": "Standing 01",           optional, default "" (at most 1024 bytes)
//     "loop": false,                   optional, default false
//     "curves": {                      required; one member per animated channel
//       "SpineFrontBack": [[0, 0.12], [0.5, 0.2]],   [time in seconds, value] pairs,
//       "BodyPositionY":  [[0, 1.0]],                  times ≥ 0 and strictly increasing
//       ...
//     }
//   }
//
// Channel names are the Muscle_TYPE names ("LeftArmDownUp") and BodyPositionX/Y/Z, BodyRotationX/Y/Z/W
// (clip_channels.h); body position and rotation are in the avatar frame of human_pose.h. Channels left
// out take their defaults, so a pose file lists all 102 channels with one key each. Other members are
// ignored. Values between keys are interpolated in a straight line.
//
// Reading refuses, with an error value: text over 16 MiB, anything that is not JSON, a wrong format or
// version, an unknown channel, more than 100 000 keys in one curve, keys that are not [number, number],
// not finite or out of order. Nothing is read partially.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/humanoid/animation_clip.h"
#include "platform/humanoid/humanoid_error.h"

namespace kelvaro {

inline constexpr size_t kMaxClipFileBytes = 16u << 20;
inline constexpr size_t kMaxKeysPerCurve = 100000;

HumanoidResult<AnimationClip> ReadClipJson(std::string_view text);
HumanoidResult<AnimationClip> ReadClipFile(const std::filesystem::path& path);
// Curves in channel order; the text reads back to the same clip.
std::string WriteClipJson(const AnimationClip& clip);

}  // namespace kelvaro
