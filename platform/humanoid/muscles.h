// The 95 humanoid muscles (`Muscle_TYPE`, numbered 0 SpineFrontBack … 94 RightLittle3Stretched): each
// muscle's name, the bone it turns, the axis of that bone's muscle frame it turns about (0 = X, the
// twist along the bone; 1 = Y and 2 = Z, the two swings) and its default range in degrees.
//
// A muscle value of −1 turns its bone to the range's minimum, +1 to its maximum, 0 to the zero pose
// (which is not the T-pose); values between are linear on each side and values beyond ±1 overshoot.
// The frames themselves are built per avatar by the skeleton builder.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/humanoid/human_bones.h"

namespace kelvaro {

enum class Muscle_TYPE : int {
    SpineFrontBack = 0,
    SpineLeftRight,
    SpineTwistLeftRight,
    ChestFrontBack,
    ChestLeftRight,
    ChestTwistLeftRight,
    UpperChestFrontBack,
    UpperChestLeftRight,
    UpperChestTwistLeftRight,
    NeckNodDownUp,
    NeckTiltLeftRight,
    NeckTurnLeftRight,
    HeadNodDownUp,
    HeadTiltLeftRight,
    HeadTurnLeftRight,
    LeftEyeDownUp,
    LeftEyeInOut,
    RightEyeDownUp,
    RightEyeInOut,
    JawClose,
    JawLeftRight,
    LeftUpperLegFrontBack,
    LeftUpperLegInOut,
    LeftUpperLegTwistInOut,
    LeftLowerLegStretch,
    LeftLowerLegTwistInOut,
    LeftFootUpDown,
    LeftFootTwistInOut,
    LeftToesUpDown,
    RightUpperLegFrontBack,
    RightUpperLegInOut,
    RightUpperLegTwistInOut,
    RightLowerLegStretch,
    RightLowerLegTwistInOut,
    RightFootUpDown,
    RightFootTwistInOut,
    RightToesUpDown,
    LeftShoulderDownUp,
    LeftShoulderFrontBack,
    LeftArmDownUp,
    LeftArmFrontBack,
    LeftArmTwistInOut,
    LeftForearmStretch,
    LeftForearmTwistInOut,
    LeftHandDownUp,
    LeftHandInOut,
    RightShoulderDownUp,
    RightShoulderFrontBack,
    RightArmDownUp,
    RightArmFrontBack,
    RightArmTwistInOut,
    RightForearmStretch,
    RightForearmTwistInOut,
    RightHandDownUp,
    RightHandInOut,
    LeftThumb1Stretched,
    LeftThumbSpread,
    LeftThumb2Stretched,
    LeftThumb3Stretched,
    LeftIndex1Stretched,
    LeftIndexSpread,
    LeftIndex2Stretched,
    LeftIndex3Stretched,
    LeftMiddle1Stretched,
    LeftMiddleSpread,
    LeftMiddle2Stretched,
    LeftMiddle3Stretched,
    LeftRing1Stretched,
    LeftRingSpread,
    LeftRing2Stretched,
    LeftRing3Stretched,
    LeftLittle1Stretched,
    LeftLittleSpread,
    LeftLittle2Stretched,
    LeftLittle3Stretched,
    RightThumb1Stretched,
    RightThumbSpread,
    RightThumb2Stretched,
    RightThumb3Stretched,
    RightIndex1Stretched,
    RightIndexSpread,
    RightIndex2Stretched,
    RightIndex3Stretched,
    RightMiddle1Stretched,
    RightMiddleSpread,
    RightMiddle2Stretched,
    RightMiddle3Stretched,
    RightRing1Stretched,
    RightRingSpread,
    RightRing2Stretched,
    RightRing3Stretched,
    RightLittle1Stretched,
    RightLittleSpread,
    RightLittle2Stretched,
    RightLittle3Stretched,
};

inline constexpr int kMuscleCount = 95;

constexpr int MuscleIndex(Muscle_TYPE muscle) {
    return static_cast<int>(muscle);
}

struct MuscleInfo {
    std::string_view name;  // the Muscle_TYPE name: "LeftArmDownUp"
    HumanBodyBones bone;
    int axis;          // 0 = X (twist), 1 = Y, 2 = Z
    float minDegrees;  // the angle at −1 (negative)
    float maxDegrees;  // the angle at +1
};

const MuscleInfo& GetMuscleInfo(Muscle_TYPE muscle);
inline std::string_view MuscleName(Muscle_TYPE muscle) {
    return GetMuscleInfo(muscle).name;
}
std::optional<Muscle_TYPE> MuscleFromName(std::string_view name);

// For each axis X, Y, Z of the bone's muscle frame, the muscle that turns it, or none.
std::array<std::optional<Muscle_TYPE>, 3> MusclesOfBone(HumanBodyBones bone);

}  // namespace kelvaro
