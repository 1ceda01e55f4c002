/*
 * Measures a pose from its joint positions: the centre of mass sums one representative point per
 * bone, weighted by the masses stored in the skeleton, and the orientation builds three
 * perpendicular axes from the upper arm and upper leg joints alone. Both read only their
 * arguments, so they can be used on a rest pose and on a moving one alike.
 */
#include "platform/humanoid/body_measures.h"

#include "platform/humanoid/human_skeleton.h"

namespace kelvaro {
namespace {

using enum HumanBodyBones;

const glm::vec3& Joint(std::span<const glm::vec3, kHumanBoneCount> joints, HumanBodyBones bone) {
    return joints[BoneIndex(bone)];
}

// The point that stands for the bone's mass: a joint, the middle of a segment, or a mean of joints.
glm::vec3 MassPoint(const HumanSkeleton& skeleton, std::span<const glm::vec3, kHumanBoneCount> joints,
                    HumanBodyBones bone) {
    const glm::vec3& joint = Joint(joints, bone);
    switch (bone) {
        case Hips:
            // The hips joint itself is not used: upper legs at height 0.9 and a spine at 1.05 put
            // the point at 0.95.
            return (Joint(joints, LeftUpperLeg) + Joint(joints, RightUpperLeg) + Joint(joints, Spine)) / 3.0f;
        case UpperChest: {
            // Starts from the bone's own joint and counts what it adds, so absent neighbours do
            // not pull the mean. With the neck as the only neighbour present, the sum is divided
            // by 2.
            glm::vec3 sum = joint;
            float count = 1.0f;
            for (HumanBodyBones around : {Neck, LeftShoulder, RightShoulder}) {
                if (!skeleton.Has(around)) continue;
                sum += Joint(joints, around);
                count += 1.0f;
            }
            return sum / count;
        }
        case LeftFoot:
        case RightFoot: {
            const HumanBodyBones toes = bone == LeftFoot ? LeftToes : RightToes;
            return skeleton.Has(toes) ? (joint + Joint(joints, toes)) * 0.5f : joint;
        }
        case Head:
        case LeftHand:
        case RightHand:
        case LeftToes:
        case RightToes:
            return joint;
        default: {
            // Other bones are taken as segments that end at the joint they aim at, with the mass
            // in the middle; a bone without an aim keeps its own joint.
            const int aim = skeleton.aimBone[BoneIndex(bone)];
            return aim == kNoBone ? joint : (joint + joints[aim]) * 0.5f;
        }
    }
}

}  // namespace

float DefaultBoneMass(HumanBodyBones bone) {
    // The numerators of the whole set, with left and right both counted, add up to 165, so the
    // shares of a complete skeleton total 1. Changing one share means changing this divisor too.
    constexpr float kUnit = 1.0f / 165.0f;
    switch (bone) {
        case Hips:
        case Chest:
        case UpperChest:
            return 24.0f * kUnit;
        case LeftUpperLeg:
        case RightUpperLeg:
            return 20.0f * kUnit;
        case LeftLowerLeg:
        case RightLowerLeg:
        case Head:
            return 8.0f * kUnit;
        case LeftFoot:
        case RightFoot:
            return 1.6f * kUnit;
        case Spine:
            return 5.0f * kUnit;
        case Neck:
            return 2.0f * kUnit;
        case LeftUpperArm:
        case RightUpperArm:
            return 4.0f * kUnit;
        case LeftLowerArm:
        case RightLowerArm:
            return 3.0f * kUnit;
        case LeftShoulder:
        case RightShoulder:
        case LeftHand:
        case RightHand:
            return 1.0f * kUnit;
        case LeftToes:
        case RightToes:
            return 0.4f * kUnit;
        default:
            return 0.0f;
    }
}

glm::vec3 CenterOfMass(const HumanSkeleton& skeleton, std::span<const glm::vec3, kHumanBoneCount> joints) {
    // The sum is not divided by the total mass, so it is a mean only while the masses of the
    // present bones add up to 1.
    glm::vec3 center{0.0f};
    for (int i = 0; i < kHumanBoneCount; ++i) {
        if (skeleton.present[i] && skeleton.mass[i] > 0.0f) {
            center += skeleton.mass[i] * MassPoint(skeleton, joints, BoneAt(i));
        }
    }
    return center;
}

glm::quat BodyOrientation(std::span<const glm::vec3, kHumanBoneCount> joints) {
    // Sums serve as well as midpoints here, since normalising removes the factor of 2. The two
    // sums must differ, or there is no direction to normalise.
    const glm::vec3 up = glm::normalize((Joint(joints, LeftUpperArm) + Joint(joints, RightUpperArm)) -
                                        (Joint(joints, LeftUpperLeg) + Joint(joints, RightUpperLeg)));
    const glm::vec3 across = (Joint(joints, RightUpperArm) - Joint(joints, LeftUpperArm)) +
                             (Joint(joints, RightUpperLeg) - Joint(joints, LeftUpperLeg));
    // across may lean against up, so it only helps to find forward. With across (1, 0.2, 0) and up
    // (0, 1, 0), forward is (0, 0, 1) and right becomes (1, 0, 0): the lean is gone.
    const glm::vec3 forward = glm::normalize(glm::cross(across, up));
    // up and forward are perpendicular unit vectors, so this product already has length 1.
    const glm::vec3 right = glm::cross(up, forward);
    return glm::quat_cast(glm::mat3(right, up, forward));
}

}  // namespace kelvaro
