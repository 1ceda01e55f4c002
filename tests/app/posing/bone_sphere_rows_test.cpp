#include "app/posing/bone_sphere_rows.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

constexpr int kNo = -1;
constexpr int kRotX = 100, kRotY = 101, kRotZ = 102;

struct ExpectedRow {
    int bone;
    const char* sphere;
    std::array<int, 3> sliders;  // muscle number, kNo, or a body rotation component
};

// Bone number, sphere name and the three sliders' channels, as the editor's table gives them.
constexpr ExpectedRow kRows[] = {
    {0, "HipsBoneSphere", {kRotX, kRotY, kRotZ}},
    {1, "LeftUpperLegBoneSphere", {21, 22, 23}},
    {2, "RightUpperLegBoneSphere", {29, 30, 31}},
    {3, "LeftLowerLegBoneSphere", {24, 25, kNo}},
    {4, "RightLowerLegBoneSphere", {32, kNo, 33}},
    {5, "LeftFootBoneSphere", {26, kNo, 27}},
    {6, "RightFootBoneSphere", {34, kNo, 35}},
    {7, "SpineBoneSphere", {0, 1, 2}},
    {8, "ChestBoneSphere", {3, 4, 5}},
    {9, "NeckBoneSphere", {9, 10, 11}},
    {10, "HeadBoneSphere", {12, 13, 14}},
    {11, "LeftShoulderBoneSphere", {37, 38, kNo}},
    {12, "RightShoulderBoneSphere", {46, 47, kNo}},
    {13, "LeftUpperArmBoneSphere", {39, 40, 41}},
    {14, "RightUpperArmBoneSphere", {48, 49, 50}},
    {15, "LeftLowerArmBoneSphere", {42, kNo, 43}},
    {16, "RightLowerArmBoneSphere", {51, kNo, 52}},
    {17, "LeftHandBoneSphere", {44, 45, kNo}},
    {18, "RightHandBoneSphere", {53, 54, kNo}},
    {19, "LeftToesBoneSphere", {28, kNo, kNo}},
    {20, "RightToesBoneSphere", {36, kNo, kNo}},
    {21, "LeftEyeBoneSphere", {15, 16, kNo}},
    {22, "RightEyeBoneSphere", {17, 18, kNo}},
    {23, "JawBoneSphere", {19, 20, kNo}},
    {24, "LeftThumbProximalBoneSphere", {55, 56, kNo}},
    {25, "LeftThumbIntermediateBoneSphere", {57, kNo, kNo}},
    {26, "LeftThumbDistalBoneSphere", {58, kNo, kNo}},
    {27, "LeftIndexProximalBoneSphere", {59, 60, kNo}},
    {28, "LeftIndexIntermediateBoneSphere", {61, kNo, kNo}},
    {29, "LeftIndexDistalBoneSphere", {62, kNo, kNo}},
    {30, "LeftMiddleProximalBoneSphere", {63, 64, kNo}},
    {31, "LeftMiddleIntermediateBoneSphere", {65, kNo, kNo}},
    {32, "LeftMiddleDistalBoneSphere", {66, kNo, kNo}},
    {33, "LeftRingProximalBoneSphere", {67, 68, kNo}},
    {34, "LeftRingIntermediateBoneSphere", {69, kNo, kNo}},
    {35, "LeftRingDistalBoneSphere", {70, kNo, kNo}},
    {36, "LeftLittleProximalBoneSphere", {71, 72, kNo}},
    {37, "LeftLittleIntermediateBoneSphere", {73, kNo, kNo}},
    {38, "LeftLittleDistalBoneSphere", {74, kNo, kNo}},
    {39, "RightThumbProximalBoneSphere", {75, 76, kNo}},
    {40, "RightThumbIntermediateBoneSphere", {77, kNo, kNo}},
    {41, "RightThumbDistalBoneSphere", {78, kNo, kNo}},
    {42, "RightIndexProximalBoneSphere", {79, 80, kNo}},
    {43, "RightIndexIntermediateBoneSphere", {81, kNo, kNo}},
    {44, "RightIndexDistalBoneSphere", {82, kNo, kNo}},
    {45, "RightMiddleProximalBoneSphere", {83, 84, kNo}},
    {46, "RightMiddleIntermediateBoneSphere", {85, kNo, kNo}},
    {47, "RightMiddleDistalBoneSphere", {86, kNo, kNo}},
    {48, "RightRingProximalBoneSphere", {87, 88, kNo}},
    {49, "RightRingIntermediateBoneSphere", {89, kNo, kNo}},
    {50, "RightRingDistalBoneSphere", {90, kNo, kNo}},
    {51, "RightLittleProximalBoneSphere", {91, 92, kNo}},
    {52, "RightLittleIntermediateBoneSphere", {93, kNo, kNo}},
    {53, "RightLittleDistalBoneSphere", {94, kNo, kNo}},
    {54, "UpperChestBoneSphere", {6, 7, 8}},
};
static_assert(std::size(kRows) == kHumanBoneCount);

int ChannelNumber(const std::optional<PoseChannel>& channel) {
    if (!channel) return kNo;
    if (channel->muscle) return MuscleIndex(*channel->muscle);
    return kRotX + channel->rotationComponent;
}

TEST(BoneSphereRows, EverySphereDrivesTheChannelsOfItsRow) {
    for (const ExpectedRow& expected : kRows) {
        SCOPED_TRACE(expected.sphere);
        const HumanBodyBones bone = BoneAt(expected.bone);
        EXPECT_EQ(BoneSphereName(bone), expected.sphere);
        const BoneSphereRow* row = FindBoneSphereRow(expected.sphere);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->bone, bone);
        for (const MuscleSlider slider : kMuscleSliders) {
            EXPECT_EQ(ChannelNumber(row->sliders[Index(slider)]), expected.sliders[Index(slider)])
                << "slider " << Index(slider);
        }
        const bool all =
            expected.sliders[0] != kNo && expected.sliders[1] != kNo && expected.sliders[2] != kNo;
        EXPECT_EQ(row->UsesAllSliders(), all);
    }
    EXPECT_EQ(FindBoneSphereRow("TailBoneSphere"), nullptr);
    EXPECT_EQ(FindBoneSphereRow(""), nullptr);
}

TEST(BoneSphereRows, CaptionsAreTheMuscleNamesAndTheRotationComponents) {
    const BoneSphereRow& arm = RowOf(HumanBodyBones::LeftUpperArm);
    EXPECT_EQ(arm.sliders[0]->Caption(), "LeftArmDownUp");
    EXPECT_EQ(arm.sliders[2]->Caption(), "LeftArmTwistInOut");
    const BoneSphereRow& hips = RowOf(HumanBodyBones::Hips);
    EXPECT_EQ(hips.sliders[0]->Caption(), "Rotation X");
    EXPECT_EQ(hips.sliders[1]->Caption(), "Rotation Y");
    EXPECT_EQ(hips.sliders[2]->Caption(), "Rotation Z");
}

TEST(BoneSphereRows, MusclesAreClampedAndTheBodyRotationIsNot) {
    struct Case {
        float value;
        float muscle;
    };
    const PoseChannel arm = PoseChannel::Of(Muscle_TYPE::LeftArmDownUp);
    for (const Case& c : {Case{2.0f, 1.5f}, Case{-3.0f, -1.5f}, Case{1.5f, 1.5f}, Case{0.7f, 0.7f}}) {
        HumanPose pose;
        arm.Write(pose, c.value);
        EXPECT_FLOAT_EQ(pose.muscles[MuscleIndex(Muscle_TYPE::LeftArmDownUp)], c.muscle) << c.value;
    }
    HumanPose pose;
    const BoneSphereRow& hips = RowOf(HumanBodyBones::Hips);
    hips.sliders[0]->Write(pose, 1.8f);
    hips.sliders[1]->Write(pose, -2.5f);
    hips.sliders[2]->Write(pose, 0.25f);
    EXPECT_FLOAT_EQ(pose.bodyRotation.x, 1.8f);
    EXPECT_FLOAT_EQ(pose.bodyRotation.y, -2.5f);
    EXPECT_FLOAT_EQ(pose.bodyRotation.z, 0.25f);
    EXPECT_FLOAT_EQ(pose.bodyRotation.w, 1.0f);  // left as it was
}

}  // namespace
}  // namespace kelvaro
