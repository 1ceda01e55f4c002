// The 55 humanoid bones, numbered as the pose editor lists them (0 Hips … 23 Jaw, 24–53 the fingers,
// 54 UpperChest), with their names, their VRM 0.x names, which of them an avatar must have, and the
// nominal human hierarchy that the skeleton builder checks an avatar's bones against.
//
// This is vocabulary only: it knows nothing of transforms or muscles.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kelvaro {

enum class HumanBodyBones : int {
    Hips = 0,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
    LeftThumbProximal,
    LeftThumbIntermediate,
    LeftThumbDistal,
    LeftIndexProximal,
    LeftIndexIntermediate,
    LeftIndexDistal,
    LeftMiddleProximal,
    LeftMiddleIntermediate,
    LeftMiddleDistal,
    LeftRingProximal,
    LeftRingIntermediate,
    LeftRingDistal,
    LeftLittleProximal,
    LeftLittleIntermediate,
    LeftLittleDistal,
    RightThumbProximal,
    RightThumbIntermediate,
    RightThumbDistal,
    RightIndexProximal,
    RightIndexIntermediate,
    RightIndexDistal,
    RightMiddleProximal,
    RightMiddleIntermediate,
    RightMiddleDistal,
    RightRingProximal,
    RightRingIntermediate,
    RightRingDistal,
    RightLittleProximal,
    RightLittleIntermediate,
    RightLittleDistal,
    UpperChest,
};

inline constexpr int kHumanBoneCount = 55;

constexpr int BoneIndex(HumanBodyBones bone) {
    return static_cast<int>(bone);
}
constexpr HumanBodyBones BoneAt(int index) {
    return static_cast<HumanBodyBones>(index);
}
constexpr bool IsValidBoneIndex(int index) {
    return index >= 0 && index < kHumanBoneCount;
}

// "LeftUpperLeg".
std::string_view HumanBoneName(HumanBodyBones bone);
// The name in a VRM 0.x humanoid bone map: "leftUpperLeg".
std::string_view VrmBoneName(HumanBodyBones bone);
// The bone a VRM 0.x humanoid bone map means by this name (exact spelling), if any.
std::optional<HumanBodyBones> HumanBoneFromVrmName(std::string_view vrmName);

// The fifteen bones every avatar has: hips, spine, head, and both legs and arms down to feet and hands.
bool IsRequiredBone(HumanBodyBones bone);

// The nominal parent in the human hierarchy (Neck → UpperChest, LeftHand → LeftLowerArm, …); none for
// the hips. For an avatar without that parent (an optional bone), walk on up to the next one it has.
std::optional<HumanBodyBones> NominalParentBone(HumanBodyBones bone);

// Every bone once, each after its nominal parent.
const std::array<HumanBodyBones, kHumanBoneCount>& ParentFirstBoneOrder();

}  // namespace kelvaro
