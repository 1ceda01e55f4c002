#include "app/posing/bone_sphere_rows.h"

#include <algorithm>

namespace kelvaro {
namespace {

using B = HumanBodyBones;
using M = Muscle_TYPE;

constexpr std::array<std::string_view, 3> kRotationCaptions{"Rotation X", "Rotation Y", "Rotation Z"};

std::optional<PoseChannel> Muscle(M muscle) {
    return PoseChannel::Of(muscle);
}
constexpr std::nullopt_t kNone = std::nullopt;

BoneSphereRow Row(B bone, std::optional<PoseChannel> downUp, std::optional<PoseChannel> leftRight,
                  std::optional<PoseChannel> twist) {
    return {bone, {downUp, leftRight, twist}};
}

// A finger's proximal bone bends and spreads; its other two bones only bend.
void AddFinger(std::array<BoneSphereRow, kHumanBoneCount>& rows, B proximal, M stretched1, M spread,
               M stretched2, M stretched3) {
    const int first = BoneIndex(proximal);
    rows[static_cast<size_t>(first)] = Row(proximal, Muscle(stretched1), Muscle(spread), kNone);
    rows[static_cast<size_t>(first + 1)] = Row(BoneAt(first + 1), Muscle(stretched2), kNone, kNone);
    rows[static_cast<size_t>(first + 2)] = Row(BoneAt(first + 2), Muscle(stretched3), kNone, kNone);
}

std::array<BoneSphereRow, kHumanBoneCount> MakeRows() {
    std::array<BoneSphereRow, kHumanBoneCount> rows{};
    const std::array<BoneSphereRow, 25> body{
        Row(B::Hips, PoseChannel::BodyRotation(0), PoseChannel::BodyRotation(1),
            PoseChannel::BodyRotation(2)),
        Row(B::LeftUpperLeg, Muscle(M::LeftUpperLegFrontBack), Muscle(M::LeftUpperLegInOut),
            Muscle(M::LeftUpperLegTwistInOut)),
        Row(B::RightUpperLeg, Muscle(M::RightUpperLegFrontBack), Muscle(M::RightUpperLegInOut),
            Muscle(M::RightUpperLegTwistInOut)),
        // The left lower leg twists on the left-right slider, the right one on the twist slider.
        Row(B::LeftLowerLeg, Muscle(M::LeftLowerLegStretch), Muscle(M::LeftLowerLegTwistInOut), kNone),
        Row(B::RightLowerLeg, Muscle(M::RightLowerLegStretch), kNone, Muscle(M::RightLowerLegTwistInOut)),
        Row(B::LeftFoot, Muscle(M::LeftFootUpDown), kNone, Muscle(M::LeftFootTwistInOut)),
        Row(B::RightFoot, Muscle(M::RightFootUpDown), kNone, Muscle(M::RightFootTwistInOut)),
        Row(B::Spine, Muscle(M::SpineFrontBack), Muscle(M::SpineLeftRight), Muscle(M::SpineTwistLeftRight)),
        Row(B::Chest, Muscle(M::ChestFrontBack), Muscle(M::ChestLeftRight), Muscle(M::ChestTwistLeftRight)),
        Row(B::Neck, Muscle(M::NeckNodDownUp), Muscle(M::NeckTiltLeftRight), Muscle(M::NeckTurnLeftRight)),
        Row(B::Head, Muscle(M::HeadNodDownUp), Muscle(M::HeadTiltLeftRight), Muscle(M::HeadTurnLeftRight)),
        Row(B::LeftShoulder, Muscle(M::LeftShoulderDownUp), Muscle(M::LeftShoulderFrontBack), kNone),
        Row(B::RightShoulder, Muscle(M::RightShoulderDownUp), Muscle(M::RightShoulderFrontBack), kNone),
        Row(B::LeftUpperArm, Muscle(M::LeftArmDownUp), Muscle(M::LeftArmFrontBack),
            Muscle(M::LeftArmTwistInOut)),
        Row(B::RightUpperArm, Muscle(M::RightArmDownUp), Muscle(M::RightArmFrontBack),
            Muscle(M::RightArmTwistInOut)),
        Row(B::LeftLowerArm, Muscle(M::LeftForearmStretch), kNone, Muscle(M::LeftForearmTwistInOut)),
        Row(B::RightLowerArm, Muscle(M::RightForearmStretch), kNone, Muscle(M::RightForearmTwistInOut)),
        Row(B::LeftHand, Muscle(M::LeftHandDownUp), Muscle(M::LeftHandInOut), kNone),
        Row(B::RightHand, Muscle(M::RightHandDownUp), Muscle(M::RightHandInOut), kNone),
        Row(B::LeftToes, Muscle(M::LeftToesUpDown), kNone, kNone),
        Row(B::RightToes, Muscle(M::RightToesUpDown), kNone, kNone),
        Row(B::LeftEye, Muscle(M::LeftEyeDownUp), Muscle(M::LeftEyeInOut), kNone),
        Row(B::RightEye, Muscle(M::RightEyeDownUp), Muscle(M::RightEyeInOut), kNone),
        Row(B::Jaw, Muscle(M::JawClose), Muscle(M::JawLeftRight), kNone),
        Row(B::UpperChest, Muscle(M::UpperChestFrontBack), Muscle(M::UpperChestLeftRight),
            Muscle(M::UpperChestTwistLeftRight)),
    };
    for (const BoneSphereRow& row : body) rows[static_cast<size_t>(BoneIndex(row.bone))] = row;
    AddFinger(rows, B::LeftThumbProximal, M::LeftThumb1Stretched, M::LeftThumbSpread, M::LeftThumb2Stretched,
              M::LeftThumb3Stretched);
    AddFinger(rows, B::LeftIndexProximal, M::LeftIndex1Stretched, M::LeftIndexSpread, M::LeftIndex2Stretched,
              M::LeftIndex3Stretched);
    AddFinger(rows, B::LeftMiddleProximal, M::LeftMiddle1Stretched, M::LeftMiddleSpread,
              M::LeftMiddle2Stretched, M::LeftMiddle3Stretched);
    AddFinger(rows, B::LeftRingProximal, M::LeftRing1Stretched, M::LeftRingSpread, M::LeftRing2Stretched,
              M::LeftRing3Stretched);
    AddFinger(rows, B::LeftLittleProximal, M::LeftLittle1Stretched, M::LeftLittleSpread,
              M::LeftLittle2Stretched, M::LeftLittle3Stretched);
    AddFinger(rows, B::RightThumbProximal, M::RightThumb1Stretched, M::RightThumbSpread,
              M::RightThumb2Stretched, M::RightThumb3Stretched);
    AddFinger(rows, B::RightIndexProximal, M::RightIndex1Stretched, M::RightIndexSpread,
              M::RightIndex2Stretched, M::RightIndex3Stretched);
    AddFinger(rows, B::RightMiddleProximal, M::RightMiddle1Stretched, M::RightMiddleSpread,
              M::RightMiddle2Stretched, M::RightMiddle3Stretched);
    AddFinger(rows, B::RightRingProximal, M::RightRing1Stretched, M::RightRingSpread, M::RightRing2Stretched,
              M::RightRing3Stretched);
    AddFinger(rows, B::RightLittleProximal, M::RightLittle1Stretched, M::RightLittleSpread,
              M::RightLittle2Stretched, M::RightLittle3Stretched);
    return rows;
}

const std::array<BoneSphereRow, kHumanBoneCount>& Rows() {
    static const std::array<BoneSphereRow, kHumanBoneCount> rows = MakeRows();
    return rows;
}

}  // namespace

float PoseChannel::Read(const HumanPose& pose) const {
    if (muscle) return pose.muscles[static_cast<size_t>(MuscleIndex(*muscle))];
    return pose.bodyRotation[rotationComponent];
}

void PoseChannel::Write(HumanPose& pose, float value) const {
    if (muscle) {
        pose.muscles[static_cast<size_t>(MuscleIndex(*muscle))] =
            std::clamp(value, -kMuscleLimit, kMuscleLimit);
    } else {
        pose.bodyRotation[rotationComponent] = value;
    }
}

std::string_view PoseChannel::Caption() const {
    if (muscle) return MuscleName(*muscle);
    return kRotationCaptions.at(static_cast<size_t>(rotationComponent));
}

bool BoneSphereRow::UsesAllSliders() const {
    return std::all_of(sliders.begin(), sliders.end(),
                       [](const auto& channel) { return channel.has_value(); });
}

std::string BoneSphereName(HumanBodyBones bone) {
    return std::string(HumanBoneName(bone)) + "BoneSphere";
}

const BoneSphereRow& RowOf(HumanBodyBones bone) {
    return Rows()[static_cast<size_t>(BoneIndex(bone))];
}

const BoneSphereRow* FindBoneSphereRow(std::string_view sphereName) {
    for (const BoneSphereRow& row : Rows()) {
        if (BoneSphereName(row.bone) == sphereName) return &row;
    }
    return nullptr;
}

}  // namespace kelvaro
