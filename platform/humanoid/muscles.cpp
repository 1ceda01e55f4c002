/*
 * Holds the fixed description of every muscle and answers lookups by muscle, by name and by bone.
 * One constant table backs all three, and nothing here changes it, so calls need no set-up or
 * order. A row's position is its Muscle_TYPE value, which lets a muscle index the table directly
 * and lets the two searches turn a row number back into a muscle. Ranges are in degrees here,
 * whereas MuscleFrame holds radians, so they must be converted before they go into a frame.
 */
#include "platform/humanoid/muscles.h"

namespace kelvaro {
namespace {

// Rows must stay in Muscle_TYPE order: row 2 is SpineTwistLeftRight because that enumerator is 2.
// Swapped rows still compile but give muscles the wrong bone, and a missing row leaves a
// zero-filled one at the end. The number after the bone is the frame axis, whatever the name says:
// LeftFootTwistInOut turns about axis 1, a swing. Ranges need not be symmetric: for
// LeftUpperLegFrontBack, −0.5 means −45° but +0.5 means 25°. Left and right rows carry the same
// ranges, since mirroring is done by the signs in the muscle frame rules.
constexpr std::array<MuscleInfo, kMuscleCount> kMuscles = {{
    {"SpineFrontBack", HumanBodyBones::Spine, 2, -40.0f, 40.0f},
    {"SpineLeftRight", HumanBodyBones::Spine, 1, -40.0f, 40.0f},
    {"SpineTwistLeftRight", HumanBodyBones::Spine, 0, -40.0f, 40.0f},
    {"ChestFrontBack", HumanBodyBones::Chest, 2, -40.0f, 40.0f},
    {"ChestLeftRight", HumanBodyBones::Chest, 1, -40.0f, 40.0f},
    {"ChestTwistLeftRight", HumanBodyBones::Chest, 0, -40.0f, 40.0f},
    {"UpperChestFrontBack", HumanBodyBones::UpperChest, 2, -20.0f, 20.0f},
    {"UpperChestLeftRight", HumanBodyBones::UpperChest, 1, -20.0f, 20.0f},
    {"UpperChestTwistLeftRight", HumanBodyBones::UpperChest, 0, -20.0f, 20.0f},
    {"NeckNodDownUp", HumanBodyBones::Neck, 2, -40.0f, 40.0f},
    {"NeckTiltLeftRight", HumanBodyBones::Neck, 1, -40.0f, 40.0f},
    {"NeckTurnLeftRight", HumanBodyBones::Neck, 0, -40.0f, 40.0f},
    {"HeadNodDownUp", HumanBodyBones::Head, 2, -40.0f, 40.0f},
    {"HeadTiltLeftRight", HumanBodyBones::Head, 1, -40.0f, 40.0f},
    {"HeadTurnLeftRight", HumanBodyBones::Head, 0, -40.0f, 40.0f},
    {"LeftEyeDownUp", HumanBodyBones::LeftEye, 2, -10.0f, 15.0f},
    {"LeftEyeInOut", HumanBodyBones::LeftEye, 1, -20.0f, 20.0f},
    {"RightEyeDownUp", HumanBodyBones::RightEye, 2, -10.0f, 15.0f},
    {"RightEyeInOut", HumanBodyBones::RightEye, 1, -20.0f, 20.0f},
    {"JawClose", HumanBodyBones::Jaw, 2, -10.0f, 10.0f},
    {"JawLeftRight", HumanBodyBones::Jaw, 1, -10.0f, 10.0f},
    {"LeftUpperLegFrontBack", HumanBodyBones::LeftUpperLeg, 2, -90.0f, 50.0f},
    {"LeftUpperLegInOut", HumanBodyBones::LeftUpperLeg, 1, -60.0f, 60.0f},
    {"LeftUpperLegTwistInOut", HumanBodyBones::LeftUpperLeg, 0, -60.0f, 60.0f},
    {"LeftLowerLegStretch", HumanBodyBones::LeftLowerLeg, 2, -80.0f, 80.0f},
    {"LeftLowerLegTwistInOut", HumanBodyBones::LeftLowerLeg, 0, -90.0f, 90.0f},
    {"LeftFootUpDown", HumanBodyBones::LeftFoot, 2, -50.0f, 50.0f},
    {"LeftFootTwistInOut", HumanBodyBones::LeftFoot, 1, -30.0f, 30.0f},
    {"LeftToesUpDown", HumanBodyBones::LeftToes, 2, -50.0f, 50.0f},
    {"RightUpperLegFrontBack", HumanBodyBones::RightUpperLeg, 2, -90.0f, 50.0f},
    {"RightUpperLegInOut", HumanBodyBones::RightUpperLeg, 1, -60.0f, 60.0f},
    {"RightUpperLegTwistInOut", HumanBodyBones::RightUpperLeg, 0, -60.0f, 60.0f},
    {"RightLowerLegStretch", HumanBodyBones::RightLowerLeg, 2, -80.0f, 80.0f},
    {"RightLowerLegTwistInOut", HumanBodyBones::RightLowerLeg, 0, -90.0f, 90.0f},
    {"RightFootUpDown", HumanBodyBones::RightFoot, 2, -50.0f, 50.0f},
    {"RightFootTwistInOut", HumanBodyBones::RightFoot, 1, -30.0f, 30.0f},
    {"RightToesUpDown", HumanBodyBones::RightToes, 2, -50.0f, 50.0f},
    {"LeftShoulderDownUp", HumanBodyBones::LeftShoulder, 2, -15.0f, 30.0f},
    {"LeftShoulderFrontBack", HumanBodyBones::LeftShoulder, 1, -15.0f, 15.0f},
    {"LeftArmDownUp", HumanBodyBones::LeftUpperArm, 2, -60.0f, 100.0f},
    {"LeftArmFrontBack", HumanBodyBones::LeftUpperArm, 1, -100.0f, 100.0f},
    {"LeftArmTwistInOut", HumanBodyBones::LeftUpperArm, 0, -90.0f, 90.0f},
    {"LeftForearmStretch", HumanBodyBones::LeftLowerArm, 2, -80.0f, 80.0f},
    {"LeftForearmTwistInOut", HumanBodyBones::LeftLowerArm, 0, -90.0f, 90.0f},
    {"LeftHandDownUp", HumanBodyBones::LeftHand, 2, -80.0f, 80.0f},
    {"LeftHandInOut", HumanBodyBones::LeftHand, 1, -40.0f, 40.0f},
    {"RightShoulderDownUp", HumanBodyBones::RightShoulder, 2, -15.0f, 30.0f},
    {"RightShoulderFrontBack", HumanBodyBones::RightShoulder, 1, -15.0f, 15.0f},
    {"RightArmDownUp", HumanBodyBones::RightUpperArm, 2, -60.0f, 100.0f},
    {"RightArmFrontBack", HumanBodyBones::RightUpperArm, 1, -100.0f, 100.0f},
    {"RightArmTwistInOut", HumanBodyBones::RightUpperArm, 0, -90.0f, 90.0f},
    {"RightForearmStretch", HumanBodyBones::RightLowerArm, 2, -80.0f, 80.0f},
    {"RightForearmTwistInOut", HumanBodyBones::RightLowerArm, 0, -90.0f, 90.0f},
    {"RightHandDownUp", HumanBodyBones::RightHand, 2, -80.0f, 80.0f},
    {"RightHandInOut", HumanBodyBones::RightHand, 1, -40.0f, 40.0f},
    {"LeftThumb1Stretched", HumanBodyBones::LeftThumbProximal, 2, -20.0f, 20.0f},
    {"LeftThumbSpread", HumanBodyBones::LeftThumbProximal, 1, -25.0f, 25.0f},
    {"LeftThumb2Stretched", HumanBodyBones::LeftThumbIntermediate, 2, -40.0f, 35.0f},
    {"LeftThumb3Stretched", HumanBodyBones::LeftThumbDistal, 2, -40.0f, 35.0f},
    {"LeftIndex1Stretched", HumanBodyBones::LeftIndexProximal, 2, -50.0f, 50.0f},
    {"LeftIndexSpread", HumanBodyBones::LeftIndexProximal, 1, -20.0f, 20.0f},
    {"LeftIndex2Stretched", HumanBodyBones::LeftIndexIntermediate, 2, -45.0f, 45.0f},
    {"LeftIndex3Stretched", HumanBodyBones::LeftIndexDistal, 2, -45.0f, 45.0f},
    {"LeftMiddle1Stretched", HumanBodyBones::LeftMiddleProximal, 2, -50.0f, 50.0f},
    {"LeftMiddleSpread", HumanBodyBones::LeftMiddleProximal, 1, -7.5f, 7.5f},
    {"LeftMiddle2Stretched", HumanBodyBones::LeftMiddleIntermediate, 2, -45.0f, 45.0f},
    {"LeftMiddle3Stretched", HumanBodyBones::LeftMiddleDistal, 2, -45.0f, 45.0f},
    {"LeftRing1Stretched", HumanBodyBones::LeftRingProximal, 2, -50.0f, 50.0f},
    {"LeftRingSpread", HumanBodyBones::LeftRingProximal, 1, -7.5f, 7.5f},
    {"LeftRing2Stretched", HumanBodyBones::LeftRingIntermediate, 2, -45.0f, 45.0f},
    {"LeftRing3Stretched", HumanBodyBones::LeftRingDistal, 2, -45.0f, 45.0f},
    {"LeftLittle1Stretched", HumanBodyBones::LeftLittleProximal, 2, -50.0f, 50.0f},
    {"LeftLittleSpread", HumanBodyBones::LeftLittleProximal, 1, -20.0f, 20.0f},
    {"LeftLittle2Stretched", HumanBodyBones::LeftLittleIntermediate, 2, -45.0f, 45.0f},
    {"LeftLittle3Stretched", HumanBodyBones::LeftLittleDistal, 2, -45.0f, 45.0f},
    {"RightThumb1Stretched", HumanBodyBones::RightThumbProximal, 2, -20.0f, 20.0f},
    {"RightThumbSpread", HumanBodyBones::RightThumbProximal, 1, -25.0f, 25.0f},
    {"RightThumb2Stretched", HumanBodyBones::RightThumbIntermediate, 2, -40.0f, 35.0f},
    {"RightThumb3Stretched", HumanBodyBones::RightThumbDistal, 2, -40.0f, 35.0f},
    {"RightIndex1Stretched", HumanBodyBones::RightIndexProximal, 2, -50.0f, 50.0f},
    {"RightIndexSpread", HumanBodyBones::RightIndexProximal, 1, -20.0f, 20.0f},
    {"RightIndex2Stretched", HumanBodyBones::RightIndexIntermediate, 2, -45.0f, 45.0f},
    {"RightIndex3Stretched", HumanBodyBones::RightIndexDistal, 2, -45.0f, 45.0f},
    {"RightMiddle1Stretched", HumanBodyBones::RightMiddleProximal, 2, -50.0f, 50.0f},
    {"RightMiddleSpread", HumanBodyBones::RightMiddleProximal, 1, -7.5f, 7.5f},
    {"RightMiddle2Stretched", HumanBodyBones::RightMiddleIntermediate, 2, -45.0f, 45.0f},
    {"RightMiddle3Stretched", HumanBodyBones::RightMiddleDistal, 2, -45.0f, 45.0f},
    {"RightRing1Stretched", HumanBodyBones::RightRingProximal, 2, -50.0f, 50.0f},
    {"RightRingSpread", HumanBodyBones::RightRingProximal, 1, -7.5f, 7.5f},
    {"RightRing2Stretched", HumanBodyBones::RightRingIntermediate, 2, -45.0f, 45.0f},
    {"RightRing3Stretched", HumanBodyBones::RightRingDistal, 2, -45.0f, 45.0f},
    {"RightLittle1Stretched", HumanBodyBones::RightLittleProximal, 2, -50.0f, 50.0f},
    {"RightLittleSpread", HumanBodyBones::RightLittleProximal, 1, -20.0f, 20.0f},
    {"RightLittle2Stretched", HumanBodyBones::RightLittleIntermediate, 2, -45.0f, 45.0f},
    {"RightLittle3Stretched", HumanBodyBones::RightLittleDistal, 2, -45.0f, 45.0f},
}};

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and callers
// may keep it. at() checks the index: a number cast to Muscle_TYPE that is negative or above 94
// throws std::out_of_range instead of reading beyond the table.
const MuscleInfo& GetMuscleInfo(Muscle_TYPE muscle) {
    return kMuscles.at(MuscleIndex(muscle));
}

// Compares names exactly, including case, and walks the table from the start, so "LeftArmDownUp"
// gives muscle 39 and "leftarmdownup" gives none. Each call may compare up to 95 names; code that
// looks up the same names often does better to keep the results.
std::optional<Muscle_TYPE> MuscleFromName(std::string_view name) {
    for (int i = 0; i < kMuscleCount; ++i) {
        if (kMuscles[i].name == name) return static_cast<Muscle_TYPE>(i);
    }
    return std::nullopt;
}

// Places each muscle by its axis, not by its order in the table. LeftLowerArm has its stretch (42)
// in row order before its twist (43), yet the result is twist at X, nothing at Y and stretch at Z.
// A bone without muscles, such as Hips, gives three empty entries.
std::array<std::optional<Muscle_TYPE>, 3> MusclesOfBone(HumanBodyBones bone) {
    std::array<std::optional<Muscle_TYPE>, 3> axes;
    for (int i = 0; i < kMuscleCount; ++i) {
        // The axis is used as an array index without a check, so the table may hold only 0, 1 or 2
        // there. Each bone and axis pair occurs once; a second row for the same pair would
        // silently replace the first.
        if (kMuscles[i].bone == bone) axes[kMuscles[i].axis] = static_cast<Muscle_TYPE>(i);
    }
    return axes;
}

}  // namespace kelvaro
