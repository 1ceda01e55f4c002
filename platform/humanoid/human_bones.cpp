/*
 * Answers questions about bones from tables and switches keyed by the enum's numbers. The names
 * are stored once and the VRM spellings derived from them, so the two cannot drift apart. The
 * hierarchy is given one step at a time: a caller that needs an ancestor the avatar really has
 * repeats the parent query, as the skeleton builder does. Finger parents come from arithmetic on
 * the numbering, so the enum's order is part of the logic.
 */
#include "platform/humanoid/human_bones.h"

#include <string>

namespace kelvaro {
namespace {

using enum HumanBodyBones;

// Indexed by BoneIndex, so entries must stand in enum order. One left out would shift the later
// names and leave an empty view at the end.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips",
    "LeftUpperLeg",
    "RightUpperLeg",
    "LeftLowerLeg",
    "RightLowerLeg",
    "LeftFoot",
    "RightFoot",
    "Spine",
    "Chest",
    "Neck",
    "Head",
    "LeftShoulder",
    "RightShoulder",
    "LeftUpperArm",
    "RightUpperArm",
    "LeftLowerArm",
    "RightLowerArm",
    "LeftHand",
    "RightHand",
    "LeftToes",
    "RightToes",
    "LeftEye",
    "RightEye",
    "Jaw",
    "LeftThumbProximal",
    "LeftThumbIntermediate",
    "LeftThumbDistal",
    "LeftIndexProximal",
    "LeftIndexIntermediate",
    "LeftIndexDistal",
    "LeftMiddleProximal",
    "LeftMiddleIntermediate",
    "LeftMiddleDistal",
    "LeftRingProximal",
    "LeftRingIntermediate",
    "LeftRingDistal",
    "LeftLittleProximal",
    "LeftLittleIntermediate",
    "LeftLittleDistal",
    "RightThumbProximal",
    "RightThumbIntermediate",
    "RightThumbDistal",
    "RightIndexProximal",
    "RightIndexIntermediate",
    "RightIndexDistal",
    "RightMiddleProximal",
    "RightMiddleIntermediate",
    "RightMiddleDistal",
    "RightRingProximal",
    "RightRingIntermediate",
    "RightRingDistal",
    "RightLittleProximal",
    "RightLittleIntermediate",
    "RightLittleDistal",
    "UpperChest",
};

// VRM spells each bone as our name with a lower-case first letter.
const std::array<std::string, kHumanBoneCount>& VrmNames() {
    // Built on the first call and kept until the program ends, so the views VrmBoneName returns
    // stay valid.
    static const std::array<std::string, kHumanBoneCount> names = [] {
        std::array<std::string, kHumanBoneCount> built;
        for (int i = 0; i < kHumanBoneCount; ++i) {
            built[i] = std::string(kNames[i]);
            // Works because each name starts with an ASCII capital: 'H' is 72, and 72 - 65 + 97 =
            // 104, which is 'h'. Capitals further in are kept.
            built[i][0] = static_cast<char>(built[i][0] - 'A' + 'a');
        }
        return built;
    }();
    return names;
}

// Relies on the fingers being numbered in one run, 24 to 53; UpperChest, at 54, falls just
// outside.
constexpr bool IsFingerBone(HumanBodyBones bone) {
    return BoneIndex(bone) >= BoneIndex(LeftThumbProximal) && BoneIndex(bone) <= BoneIndex(RightLittleDistal);
}

}  // namespace

// A value outside the enum, such as BoneAt(-1), makes at() throw std::out_of_range.
std::string_view HumanBoneName(HumanBodyBones bone) {
    return kNames.at(BoneIndex(bone));
}

std::string_view VrmBoneName(HumanBodyBones bone) {
    return VrmNames().at(BoneIndex(bone));
}

// The match is case-sensitive, so "LeftUpperLeg" finds nothing while "leftUpperLeg" does.
std::optional<HumanBodyBones> HumanBoneFromVrmName(std::string_view vrmName) {
    for (int i = 0; i < kHumanBoneCount; ++i) {
        if (VrmNames()[i] == vrmName) return BoneAt(i);
    }
    return std::nullopt;
}

bool IsRequiredBone(HumanBodyBones bone) {
    switch (bone) {
        case Hips:
        case Spine:
        case Head:
        case LeftUpperLeg:
        case RightUpperLeg:
        case LeftLowerLeg:
        case RightLowerLeg:
        case LeftFoot:
        case RightFoot:
        case LeftUpperArm:
        case RightUpperArm:
        case LeftLowerArm:
        case RightLowerArm:
        case LeftHand:
        case RightHand:
            return true;
        default:
            return false;
    }
}

std::optional<HumanBodyBones> NominalParentBone(HumanBodyBones bone) {
    if (IsFingerBone(bone)) {
        // Each finger is proximal, intermediate, distal in a row; the proximal hangs from the hand.
        const int offset = BoneIndex(bone) - BoneIndex(LeftThumbProximal);
        // LeftIndexIntermediate is 28, so its offset is 4; 4 % 3 is 1, and the parent is bone 27,
        // LeftIndexProximal.
        if (offset % 3 != 0) return BoneAt(BoneIndex(bone) - 1);
        // Offsets 0 to 14 are the left hand's fifteen finger bones. RightThumbProximal, 39, has
        // offset 15 and hangs from RightHand.
        return offset < 15 ? LeftHand : RightHand;
    }
    switch (bone) {
        case Hips:
            return std::nullopt;
        case LeftUpperLeg:
        case RightUpperLeg:
        case Spine:
            return Hips;
        case LeftLowerLeg:
            return LeftUpperLeg;
        case RightLowerLeg:
            return RightUpperLeg;
        case LeftFoot:
            return LeftLowerLeg;
        case RightFoot:
            return RightLowerLeg;
        case LeftToes:
            return LeftFoot;
        case RightToes:
            return RightFoot;
        case Chest:
            return Spine;
        case UpperChest:
            return Chest;
        case Neck:
        case LeftShoulder:
        case RightShoulder:
            // Named even though UpperChest is optional: without it, a caller asks again and gets
            // Chest, then Spine.
            return UpperChest;
        case Head:
            return Neck;
        case LeftEye:
        case RightEye:
        case Jaw:
            return Head;
        case LeftUpperArm:
            return LeftShoulder;
        case RightUpperArm:
            return RightShoulder;
        case LeftLowerArm:
            return LeftUpperArm;
        case RightLowerArm:
            return RightUpperArm;
        case LeftHand:
            return LeftLowerArm;
        case RightHand:
            return RightLowerArm;
        // Reached only by values outside the enum, as fingers have returned above and the other
        // bones each have a case.
        default:
            return std::nullopt;
    }
}

// Enum order would not do, since UpperChest (54) is the parent of Neck (9). The array must list
// all 55: an entry left out would be filled with 0, a second Hips.
const std::array<HumanBodyBones, kHumanBoneCount>& ParentFirstBoneOrder() {
    static const std::array<HumanBodyBones, kHumanBoneCount> order = {
        Hips,
        Spine,
        Chest,
        UpperChest,
        Neck,
        Head,
        LeftEye,
        RightEye,
        Jaw,
        LeftShoulder,
        RightShoulder,
        LeftUpperArm,
        RightUpperArm,
        LeftLowerArm,
        RightLowerArm,
        LeftHand,
        RightHand,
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
        LeftUpperLeg,
        RightUpperLeg,
        LeftLowerLeg,
        RightLowerLeg,
        LeftFoot,
        RightFoot,
        LeftToes,
        RightToes,
    };
    return order;
}

}  // namespace kelvaro
