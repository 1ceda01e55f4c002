/*
 * Chooses, for each bone, the aim, reference, zero-pose offset and signs from which its muscle
 * frame is laid out. Fingers are worked out from their place in the bone numbering, the other
 * bones are listed one by one. Towards, Along and FromParent set the aim, and Sided then adds what
 * differs between left and right. The result is plain data, with no avatar involved.
 */
#include "platform/humanoid/muscle_frame_rules.h"

#include <cmath>
#include <numbers>

namespace kelvaro {
namespace {

using enum HumanBodyBones;

const glm::vec3 kRight{1.0f, 0.0f, 0.0f};
const glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
const glm::vec3 kDown{0.0f, -1.0f, 0.0f};
const glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// An offset component is the tangent of half the turn, so a 30° turn about one axis is written
// TanDegrees(15).
float TanDegrees(float degrees) {
    return std::tan(degrees * std::numbers::pi_v<float> / 180.0f);
}

MuscleFrameRule Towards(std::vector<HumanBodyBones> aimBones, glm::vec3 reference) {
    MuscleFrameRule rule;
    rule.aim = FrameAim::TowardsBone;
    rule.aimBones = std::move(aimBones);
    rule.reference = reference;
    return rule;
}

MuscleFrameRule Along(glm::vec3 direction, glm::vec3 reference) {
    MuscleFrameRule rule;
    rule.aim = FrameAim::FixedDirection;
    rule.fixedDirection = direction;
    rule.reference = reference;
    return rule;
}

MuscleFrameRule FromParent(glm::vec3 reference) {
    MuscleFrameRule rule;
    rule.aim = FrameAim::FromParentJoint;
    rule.reference = reference;
    return rule;
}

// Left-side offset and signs, and the right side's signs; the right side mirrors the offset.
MuscleFrameRule Sided(MuscleFrameRule rule, bool right, glm::vec3 leftOffset, glm::vec3 leftSign,
                      glm::vec3 rightSign) {
    // Mirroring a rotation across the plane x = 0 keeps its x part and negates y and z. The signs
    // are given for each side instead, because the frame axes themselves change with the aim
    // direction.
    rule.zeroOffset = right ? glm::vec3(leftOffset.x, -leftOffset.y, -leftOffset.z) : leftOffset;
    rule.sign = right ? rightSign : leftSign;
    return rule;
}

MuscleFrameRule FingerRule(HumanBodyBones bone) {
    // Needs the finger bones numbered without gaps: 15 per hand, left first, three per finger.
    // Offset 19 is the right hand, finger 1, segment 1.
    const int offset = BoneIndex(bone) - BoneIndex(LeftThumbProximal);
    const bool right = offset >= 15;
    const int finger = (offset % 15) / 3;  // 0 thumb, 1 index, 2 middle, 3 ring, 4 little
    const int segment = offset % 3;        // 0 proximal, 1 intermediate, 2 distal
    const glm::vec3 reference = finger == 0 ? kUp : kForward;
    // The next index is the next segment of the same finger, except after a distal bone, where it
    // would leave the finger.
    MuscleFrameRule rule =
        segment == 2 ? FromParent(reference) : Towards({BoneAt(BoneIndex(bone) + 1)}, reference);

    if (finger == 0) {
        if (segment == 0) return Sided(rule, right, {0.0f, 0.125f, 0.125f}, {-1, -1, 1}, {1, -1, -1});
        return Sided(rule, right, {0.0f, -0.20f, 0.0f}, {-1, 1, 1}, {1, 1, -1});
    }
    if (segment == 0) {
        // Indexed by finger; entry 0 only keeps the places aligned, as thumbs have already
        // returned. Sided negates the fan on the right, so the little finger's −0.08 becomes 0.08.
        constexpr float kFan[5] = {0.0f, 0.08f, 0.04f, -0.04f, -0.08f};
        const glm::vec3 offsetLeft{0.0f, kFan[finger], 0.30f};
        // Index and middle have the opposite Y sign to ring and little, so equal spread values
        // turn them apart.
        if (finger <= 2) return Sided(rule, right, offsetLeft, {-1, -1, -1}, {1, -1, 1});
        return Sided(rule, right, offsetLeft, {-1, 1, -1}, {1, 1, 1});
    }
    return Sided(rule, right, {0.0f, 0.0f, 0.33f}, {-1, 1, -1}, {1, 1, 1});
}

}  // namespace

MuscleFrameRule GetMuscleFrameRule(HumanBodyBones bone) {
    if (BoneIndex(bone) >= BoneIndex(LeftThumbProximal) && BoneIndex(bone) <= BoneIndex(RightLittleDistal)) {
        return FingerRule(bone);
    }
    const glm::vec3 plus{1.0f};
    const glm::vec3 none{0.0f};
    switch (bone) {
        case Hips:
            return Towards({Spine}, kLeft);
        case Spine:
            // An avatar may lack the chest bones; with both absent, the spine aims at the neck.
            return Towards({Chest, UpperChest, Neck, Head}, kLeft);
        case Chest:
            return Towards({UpperChest, Neck, Head}, kLeft);
        case UpperChest:
            return Towards({Neck, Head}, kLeft);
        case Neck:
            return Towards({Head}, kLeft);
        case Head:
            return Along(kUp, kLeft);

        case LeftUpperLeg:
        case RightUpperLeg:
            // With X down and the reference right, Z points right for both legs, so front-back
            // needs the same sign on both sides, while in-out and twist need opposite ones.
            return Sided(Towards({bone == LeftUpperLeg ? LeftLowerLeg : RightLowerLeg}, kRight),
                         bone == RightUpperLeg, {-TanDegrees(15.0f), 0.0f, 0.0f}, plus, {-1, -1, 1});
        case LeftLowerLeg:
        case RightLowerLeg:
            return Sided(Towards({bone == LeftLowerLeg ? LeftFoot : RightFoot}, kRight),
                         bone == RightLowerLeg, {TanDegrees(40.0f), 0.0f, 0.0f}, {1, 1, -1}, {-1, 1, -1});
        case LeftFoot:
        case RightFoot:
            return Sided(Along(kDown, kRight), bone == RightFoot, none, plus, {1, -1, 1});
        case LeftToes:
        case RightToes:
            return Sided(Along(kForward, kRight), bone == RightToes, none, plus, plus);

        case LeftShoulder:
        case RightShoulder:
            // Z points forward on both sides, but the bones point opposite ways. A positive turn
            // about it lowers the left and raises the right, hence Z signs −1 and 1.
            return Sided(Towards({bone == LeftShoulder ? LeftUpperArm : RightUpperArm}, kForward),
                         bone == RightShoulder, none, {1, 1, -1}, plus);
        case LeftUpperArm:
        case RightUpperArm:
            return Sided(Towards({bone == LeftUpperArm ? LeftLowerArm : RightLowerArm}, kForward),
                         bone == RightUpperArm, {0.0f, TanDegrees(15.0f), TanDegrees(20.0f)}, {1, 1, -1},
                         {-1, 1, 1});
        case LeftLowerArm:
        case RightLowerArm:
            // The up reference, unlike the upper arm's forward one, makes Z vertical in the
            // T-pose, so the stretch muscle bends the elbow forwards.
            return Sided(Towards({bone == LeftLowerArm ? LeftHand : RightHand}, kUp), bone == RightLowerArm,
                         {0.0f, TanDegrees(40.0f), 0.0f}, {1, 1, -1}, {-1, 1, 1});
        case LeftHand:
        case RightHand:
            // Continues the forearm's line, so the hand's frame does not depend on which finger
            // bones exist.
            return Sided(FromParent(kForward), bone == RightHand, none, {1, 1, -1}, plus);

        case LeftEye:
        case RightEye:
            return Sided(Along(kForward, kRight), bone == RightEye, none, {1, 1, -1}, {1, -1, -1});
        case Jaw: {
            // Our own choice, laid out like the eyes' frames: +1 closes, +1 turns the chin right.
            MuscleFrameRule jaw = Along(kForward, kRight);
            jaw.sign = {1.0f, -1.0f, -1.0f};
            return jaw;
        }
        default:
            // A zero reference gives no Y axis, so a bone that needs a frame must have its own
            // case above.
            return {};
    }
}

}  // namespace kelvaro
