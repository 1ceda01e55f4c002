// Writing and reading humanoid poses through the pose jobs, checked against joint placements that the
// test works out on its own from the avatar description.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "platform/humanoid/read_pose_job.h"
#include "platform/humanoid/write_pose_job.h"
#include "tests/platform/humanoid/pose_rig.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"

namespace kelvaro {
namespace {

using enum HumanBodyBones;
using testing::PoseRig;
using testing::VroidLikeAvatar;

HumanPose RandomPose(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    HumanPose pose;
    for (float& muscle : pose.muscles) muscle = unit(random);
    pose.bodyPosition = {0.3f * unit(random), 1.0f + 0.2f * unit(random), 0.3f * unit(random)};
    pose.bodyRotation =
        glm::normalize(glm::quat(2.0f + unit(random), unit(random), unit(random), unit(random)));
    return pose;
}

void ExpectSamePose(const HumanPose& actual, const HumanPose& expected, float tolerance) {
    for (int m = 0; m < kMuscleCount; ++m) {
        EXPECT_NEAR(actual.muscles[m], expected.muscles[m], tolerance)
            << MuscleName(static_cast<Muscle_TYPE>(m));
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual.bodyPosition[i], expected.bodyPosition[i], tolerance);
    EXPECT_NEAR(std::abs(glm::dot(actual.bodyRotation, expected.bodyRotation)), 1.0f, tolerance);
}

struct AvatarVariant {
    std::string name;
    std::function<AvatarDescription()> make;
    // How the variant's root space relates to the plain avatar's (a turn about the vertical).
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
};

AvatarDescription WithoutOptionalBones() {
    AvatarDescription description = VroidLikeAvatar();
    for (int b = BoneIndex(LeftToes); b <= BoneIndex(UpperChest); ++b) description.humanBones[b] = kNoNode;
    return description;
}

// Avatars with the same bones at the same places as the plain one, told differently.
const std::vector<AvatarVariant>& SameShapeVariants() {
    static const std::vector<AvatarVariant> variants = {
        {"Plain", VroidLikeAvatar},
        {"TurnedRestRotations", [] { return testing::WithTurnedRestRotations(VroidLikeAvatar(), 7); }},
        {"FacingPositiveZ", [] { return testing::FacingPositiveZ(VroidLikeAvatar()); },
         glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0))},
        {"ScaledArmature", [] { return testing::WithScaledArmature(VroidLikeAvatar()); }},
        {"HelperNodes", [] { return testing::WithHelperNodes(VroidLikeAvatar()); }},
    };
    return variants;
}

std::vector<AvatarVariant> AllVariants() {
    std::vector<AvatarVariant> variants = SameShapeVariants();
    variants.push_back({"WithoutOptionalBones", WithoutOptionalBones});
    return variants;
}

std::string VariantName(const ::testing::TestParamInfo<AvatarVariant>& info) {
    return info.param.name;
}

class PoseRoundTripTest : public ::testing::TestWithParam<AvatarVariant> {};

TEST_P(PoseRoundTripTest, APoseWrittenThenReadComesBackTheSame) {
    PoseRig rig(GetParam().make());
    for (unsigned seed = 1; seed <= 20; ++seed) {
        HumanPose pose = RandomPose(seed);
        // Muscles of bones the avatar lacks read back as 0.
        for (int m = 0; m < kMuscleCount; ++m) {
            if (!rig.skeleton().Has(GetMuscleInfo(static_cast<Muscle_TYPE>(m)).bone)) pose.muscles[m] = 0.0f;
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        ExpectSamePose(rig.Read(rig.Write(pose)), pose, 1e-4f);
    }
}

// Muscle frames depend on joint positions only, so rest rotations, scales, helper nodes and the facing
// convention change nothing about where a pose puts the joints.
INSTANTIATE_TEST_SUITE_P(Variants, PoseRoundTripTest, ::testing::ValuesIn(AllVariants()), VariantName);

class SameLookTest : public ::testing::TestWithParam<AvatarVariant> {};

TEST_P(SameLookTest, APoseLooksTheSameAsOnThePlainAvatar) {
    PoseRig plain(VroidLikeAvatar());
    PoseRig variant(GetParam().make());
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const HumanPose pose = RandomPose(seed);
        const auto expected = plain.PlacePose(pose);
        const auto actual = variant.PlacePose(pose);
        for (int b = 0; b < kHumanBoneCount; ++b) {
            const glm::vec3 want = GetParam().turn * plain.Joint(expected, BoneAt(b));
            const glm::vec3 got = variant.Joint(actual, BoneAt(b));
            EXPECT_LT(glm::distance(got, want), 1e-4f) << HumanBoneName(BoneAt(b)) << " seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, SameLookTest, ::testing::ValuesIn(SameShapeVariants()), VariantName);

glm::vec3 MirrorX(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}

// The default pose of an empty original-pose slot.
HumanPose DefaultPose() {
    using enum Muscle_TYPE;
    HumanPose pose;
    pose.bodyPosition = {0.0f, 1.0f, 0.0f};
    for (Muscle_TYPE m : {LeftUpperLegFrontBack, RightUpperLegFrontBack}) pose.muscles[MuscleIndex(m)] = 0.5f;
    for (Muscle_TYPE m :
         {LeftLowerLegStretch, RightLowerLegStretch, LeftForearmStretch, RightForearmStretch}) {
        pose.muscles[MuscleIndex(m)] = 1.0f;
    }
    for (Muscle_TYPE m : {LeftArmDownUp, RightArmDownUp}) pose.muscles[MuscleIndex(m)] = 0.38f;
    for (Muscle_TYPE m : {LeftArmFrontBack, RightArmFrontBack}) pose.muscles[MuscleIndex(m)] = 0.3f;
    for (int m = MuscleIndex(LeftThumb1Stretched); m < kMuscleCount; ++m) pose.muscles[m] = 0.5f;
    return pose;
}

float AngleBetweenDegrees(glm::vec3 a, glm::vec3 b) {
    return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(DefaultPoseTest, StandsOnTheFloorWithStraightLegsAndArmsOutAtTheSides) {
    PoseRig rig(VroidLikeAvatar());
    const auto rest = testing::PlaceRestNodes(rig.description());
    const auto posed = rig.PlacePose(DefaultPose());
    auto joint = [&](HumanBodyBones bone) { return rig.Joint(posed, bone); };
    auto restJoint = [&](HumanBodyBones bone) { return rig.Joint(rest, bone); };

    for (auto [upperLeg, lowerLeg, foot, toes] :
         {std::array{LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes},
          std::array{RightUpperLeg, RightLowerLeg, RightFoot, RightToes}}) {
        // Feet at floor height: ankles where the T-pose has them; the toes lift by the thighs' 5° forward
        // swing (upper leg front-back 0.5 against the T-pose's 0.6), about a centimetre.
        EXPECT_NEAR(joint(foot).y, restJoint(foot).y, 0.005f);
        EXPECT_NEAR(joint(toes).y, restJoint(toes).y, 0.015f);
        // Knees as straight as in the T-pose, thighs within a few degrees of vertical.
        auto knee = [&](auto place) {
            return AngleBetweenDegrees(place(lowerLeg) - place(upperLeg), place(foot) - place(lowerLeg));
        };
        EXPECT_NEAR(knee(joint), knee(restJoint), 0.1f);
        EXPECT_LT(AngleBetweenDegrees(joint(lowerLeg) - joint(upperLeg), {0.0f, -1.0f, 0.0f}), 8.0f);
        // Toes point forward (−Z for this avatar).
        EXPECT_LT(joint(toes).z, joint(foot).z - 0.05f);
    }
    for (auto [upperArm, lowerArm, hand] : {std::array{LeftUpperArm, LeftLowerArm, LeftHand},
                                            std::array{RightUpperArm, RightLowerArm, RightHand}}) {
        // Elbows straight; hands out at the sides, just below shoulder height (arm down-up 0.38 against the
        // T-pose's 0.4 is 2° below horizontal).
        EXPECT_LT(AngleBetweenDegrees(joint(lowerArm) - joint(upperArm), joint(hand) - joint(lowerArm)),
                  0.1f);
        EXPECT_LT(joint(hand).y, joint(upperArm).y);
        EXPECT_GT(joint(hand).y, joint(upperArm).y - 0.03f);
        EXPECT_GT(std::abs(joint(hand).x), std::abs(joint(upperArm).x) + 0.3f);
        EXPECT_NEAR(joint(hand).z, joint(upperArm).z, 0.02f);
    }
    EXPECT_GT(joint(Head).y, joint(Hips).y + 0.4f);
    // Left and right are mirror images.
    for (int b = 0; b < kHumanBoneCount; ++b) {
        const std::string name(HumanBoneName(BoneAt(b)));
        if (name.rfind("Left", 0) != 0) continue;
        const auto right = [&] {
            for (int r = 0; r < kHumanBoneCount; ++r) {
                if (HumanBoneName(BoneAt(r)) == "Right" + name.substr(4)) return BoneAt(r);
            }
            return BoneAt(b);
        }();
        EXPECT_LT(glm::distance(joint(BoneAt(b)), MirrorX(joint(right))), 1e-4f) << name;
    }
}

TEST(BodyPoseTest, BodyPositionAndRotationMoveTheAvatarInItsOwnFrame) {
    PoseRig rig(VroidLikeAvatar());
    const HumanPose standing = testing::RestPose(rig);
    const auto rest = rig.PlacePose(standing);

    // x is the avatar's right (+X for an avatar facing −Z), z where it faces (−Z).
    HumanPose moved = standing;
    moved.bodyPosition += glm::vec3(0.1f, 0.0f, 0.2f);
    const glm::vec3 shift = rig.Joint(rig.PlacePose(moved), Head) - rig.Joint(rest, Head);
    EXPECT_LT(glm::distance(shift, glm::vec3(0.1f, 0.0f, -0.2f) * rig.skeleton().humanScale), 1e-4f);

    // A quarter turn about up turns the avatar to face its right.
    HumanPose turned = standing;
    turned.bodyRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    const auto turnedNodes = rig.PlacePose(turned);
    const glm::vec3 toes = rig.Joint(turnedNodes, LeftToes) - rig.Joint(turnedNodes, LeftFoot);
    EXPECT_GT(glm::normalize(glm::vec3(toes.x, 0.0f, toes.z)).x, 0.99f);
}

TEST(BodyPoseTest, AZeroBodyRotationCountsAsUpright) {
    PoseRig rig(VroidLikeAvatar());
    HumanPose pose = testing::RestPose(rig);
    const auto upright = rig.PlacePose(pose);
    pose.bodyRotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    const auto cleared = rig.PlacePose(pose);
    EXPECT_LT(glm::distance(rig.Joint(cleared, Head), rig.Joint(upright, Head)), 1e-5f);
}

TEST(PoseJobTest, RefusesToRunWithoutItsInputsAndOutputs) {
    PoseRig rig(VroidLikeAvatar());
    HumanPose pose;
    SkeletonPoseScratch scratch;
    std::array<glm::quat, kHumanBoneCount> rotations{};
    glm::vec3 hips{0.0f};
    WritePoseJob write{&rig.skeleton(), &pose, &scratch, rotations, &hips};
    EXPECT_TRUE(write.Validate());
    write.localRotations = std::span(rotations).first(10);
    EXPECT_FALSE(write.Run());
    ReadPoseJob read{&rig.skeleton(), rotations, &hips, &scratch, nullptr};
    EXPECT_FALSE(read.Run());
}

}  // namespace
}  // namespace kelvaro
