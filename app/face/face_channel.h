// The thirteen expression channels of an avatar's face, and the blend-shape names each goes by.
//
// Avatars from the avatar tool name a face shape in one of three families: "Face.M_F00_000_00_Fcl_…",
// the bare "Fcl_…", or "Face.M_F00_000_Fcl_…". The table holds the bare name; FaceShapeName builds the
// other two. It says nothing about which of them a face has (face_expression_driver.h resolves that).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/enum_values.h"

namespace kelvaro {

enum class FaceChannel {
    MouthA,
    MouthI,
    MouthU,
    MouthE,
    MouthO,
    EyesClosed,
    LeftEyeClosed,
    RightEyeClosed,
    Angry,
    Fun,
    Joy,
    Sorrow,
    Surprised,
};

inline constexpr size_t kFaceChannelCount = 13;

constexpr size_t Index(FaceChannel channel) {
    return static_cast<size_t>(channel);
}

// Every channel, in the order of the enumeration.
inline constexpr auto kFaceChannels = AllValues<FaceChannel, kFaceChannelCount>();
static_assert(static_cast<size_t>(FaceChannel::Surprised) + 1 == kFaceChannelCount,
              "the count follows the last value");

inline constexpr std::array<std::string_view, kFaceChannelCount> kFaceChannelBareNames{
    "Fcl_MTH_A",     "Fcl_MTH_I",       "Fcl_MTH_U",         "Fcl_MTH_E",     "Fcl_MTH_O",
    "Fcl_EYE_Close", "Fcl_EYE_Close_L", "Fcl_EYE_Close_R",   "Fcl_ALL_Angry", "Fcl_ALL_Fun",
    "Fcl_ALL_Joy",   "Fcl_ALL_Sorrow",  "Fcl_ALL_Surprised",
};

// The naming families, in the order a face driver tries them.
enum class FaceShapeFamily { PrefixedFace00, Bare, PrefixedFace };

inline std::string FaceShapeName(FaceChannel channel, FaceShapeFamily family) {
    const std::string_view bare = kFaceChannelBareNames[Index(channel)];
    switch (family) {
        case FaceShapeFamily::PrefixedFace00:
            return "Face.M_F00_000_00_" + std::string(bare);
        case FaceShapeFamily::Bare:
            return std::string(bare);
        case FaceShapeFamily::PrefixedFace:
            return "Face.M_F00_000_" + std::string(bare);
    }
    return std::string(bare);
}

}  // namespace kelvaro
