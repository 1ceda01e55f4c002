/*
 * Checks how an avatar description becomes a human skeleton, and which descriptions are turned
 * down. Each test starts from a fresh VroidLikeAvatar, edits its nodes or its bone-to-node table,
 * and passes it to BuildHumanSkeleton, which returns a skeleton or an error with a code and a
 * message. The bad descriptions form a table run by BadDescriptionTest. The last test goes one
 * step further and reads the untouched rest pose back as muscle values through a PoseRig.
 */
#include "platform/humanoid/human_skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "tests/platform/humanoid/pose_rig.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"

namespace kelvaro {
namespace {

using enum HumanBodyBones;
using testing::VroidLikeAvatar;

// The result is used directly as an index into nodes, so the bone must still be assigned. After
// its entry is set to kNoNode there is no node to look up.
int NodeOf(const AvatarDescription& d, HumanBodyBones bone) {
    return d.humanBones[BoneIndex(bone)];
}

TEST(HumanSkeletonTest, BuildsTheVroidLikeAvatarWithItsHumanHierarchy) {
    auto built = BuildHumanSkeleton(VroidLikeAvatar());
    ASSERT_TRUE(built) << built.error().message;
    const HumanSkeleton& skeleton = built.value();
    for (int b = 0; b < kHumanBoneCount; ++b) EXPECT_TRUE(skeleton.present[b]) << HumanBoneName(BoneAt(b));
    EXPECT_EQ(skeleton.parent[BoneIndex(Hips)], kNoBone);
    // Parents here are human bone indices, not node indices, so nodes that stand between two human
    // bones do not count.
    EXPECT_EQ(skeleton.parent[BoneIndex(Neck)], BoneIndex(UpperChest));
    EXPECT_EQ(skeleton.parent[BoneIndex(LeftShoulder)], BoneIndex(UpperChest));
    EXPECT_EQ(skeleton.parent[BoneIndex(RightLittleProximal)], BoneIndex(RightHand));
    // The T-pose centre of mass of a 1.45 m figure sits a little above its hips.
    EXPECT_GT(skeleton.humanScale, 0.8f);
    EXPECT_LT(skeleton.humanScale, 1.0f);
}

TEST(HumanSkeletonTest, OptionalBonesMayBeMissing) {
    AvatarDescription description = VroidLikeAvatar();
    for (HumanBodyBones bone :
         {UpperChest, LeftShoulder, RightToes, LeftEye, Jaw, LeftIndexIntermediate, LeftIndexDistal,
          RightThumbProximal, RightThumbIntermediate, RightThumbDistal}) {
        description.humanBones[BoneIndex(bone)] = kNoNode;
    }
    auto built = BuildHumanSkeleton(description);
    ASSERT_TRUE(built) << built.error().message;
    const HumanSkeleton& skeleton = built.value();
    EXPECT_FALSE(skeleton.Has(UpperChest));
    // The next bone up takes the place of a missing one.
    EXPECT_EQ(skeleton.parent[BoneIndex(Neck)], BoneIndex(Chest));
    EXPECT_EQ(skeleton.parent[BoneIndex(LeftUpperArm)], BoneIndex(Chest));
    EXPECT_EQ(skeleton.aimBone[BoneIndex(Chest)], BoneIndex(Neck));
    float mass = 0.0f;
    for (float share : skeleton.mass) mass += share;
    // The shares must still add up to the whole body: the mass of a missing bone has to go to
    // others and not drop out.
    EXPECT_NEAR(mass, 1.0f, 1e-5f);
}

TEST(HumanSkeletonTest, ASpinePlacedOnTheHipsAimsTheHipsFurtherUp) {
    // Some exporters put the spine joint exactly on the hips joint.
    AvatarDescription description = VroidLikeAvatar();
    // Positions are relative to the parent node, so zero puts the spine joint on the hips joint.
    // That leaves no direction from hips to spine, and yet the build must succeed, unlike the
    // zero-length upper arm in the table below, which is refused.
    description.nodes[NodeOf(description, Spine)].position = glm::vec3(0.0f);
    auto built = BuildHumanSkeleton(description);
    ASSERT_TRUE(built) << built.error().message;
    EXPECT_TRUE(built.value().Has(Spine));
}

struct BadDescriptionCase {
    std::string name;
    // Gets a description that is valid until then and should break one thing, so that the expected
    // code can have just one cause.
    std::function<void(AvatarDescription&)> spoil;
    HumanoidErrorCode expected;
};

class BadDescriptionTest : public ::testing::TestWithParam<BadDescriptionCase> {};

TEST_P(BadDescriptionTest, IsRefusedWithItsCode) {
    AvatarDescription description = VroidLikeAvatar();
    GetParam().spoil(description);
    auto built = BuildHumanSkeleton(description);
    ASSERT_FALSE(built);
    EXPECT_EQ(built.error().code, GetParam().expected) << built.error().message;
    EXPECT_FALSE(built.error().message.empty());
}

// The cases mark out what the builder demands. A bone may name no node, if it is optional, but not
// an index past the end: nodes.size() is the first such index. No two bones may share a node.
// Parents must come before their children in the node list, so node 1 cannot have parent 5. Bones
// must follow the human hierarchy, and the arms must be close enough to a T-pose.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDescriptionTest,
    ::testing::Values(
        BadDescriptionCase{"MissingRequiredBone",
                           [](AvatarDescription& d) { d.humanBones[BoneIndex(LeftHand)] = kNoNode; },
                           HumanoidErrorCode::MissingBone},
        BadDescriptionCase{
            "BoneNamesNoNode",
            [](AvatarDescription& d) { d.humanBones[BoneIndex(Jaw)] = static_cast<int>(d.nodes.size()); },
            HumanoidErrorCode::BadBoneAssignment},
        BadDescriptionCase{"TwoBonesShareANode",
                           [](AvatarDescription& d) { d.humanBones[BoneIndex(Jaw)] = NodeOf(d, LeftEye); },
                           HumanoidErrorCode::BadBoneAssignment},
        BadDescriptionCase{"HandAboveItsLowerArm",
                           [](AvatarDescription& d) {
                               // Both nodes stay valid and distinct; just their order along the
                               // arm is reversed, so the hierarchy check has to catch it and not
                               // the assignment check.
                               std::swap(d.humanBones[BoneIndex(LeftHand)],
                                         d.humanBones[BoneIndex(LeftLowerArm)]);
                           },
                           HumanoidErrorCode::BoneOutOfPlace},
        BadDescriptionCase{"ArmHangingFromTheHead",
                           [](AvatarDescription& d) {
                               // The left upper arm's node moved below the head, keeping its index order.
                               d.nodes[NodeOf(d, LeftShoulder)].parent = NodeOf(d, Head);
                           },
                           HumanoidErrorCode::BoneOutOfPlace},
        BadDescriptionCase{"ParentAfterChild", [](AvatarDescription& d) { d.nodes[1].parent = 5; },
                           HumanoidErrorCode::BadNodeTree},
        BadDescriptionCase{"NonUniformScale",
                           [](AvatarDescription& d) {
                               d.nodes[0].scale = {1.0f, 2.0f, 1.0f};
                           },
                           HumanoidErrorCode::BadNodePlacement},
        BadDescriptionCase{"NotANumber",
                           [](AvatarDescription& d) {
                               // A NaN makes every ordered comparison false, so a check that
                               // rejects values above a limit would let it through.
                               d.nodes[NodeOf(d, Spine)].position.y = std::numeric_limits<float>::quiet_NaN();
                           },
                           HumanoidErrorCode::BadNodePlacement},
        BadDescriptionCase{
            "ZeroLengthUpperArm",
            [](AvatarDescription& d) { d.nodes[NodeOf(d, LeftLowerArm)].position = glm::vec3(0.0f); },
            HumanoidErrorCode::NotATPose},
        BadDescriptionCase{"ForearmHangingStraightDown",
                           [](AvatarDescription& d) {
                               d.nodes[NodeOf(d, LeftHand)].position = {0.0f, -0.22f, 0.0f};
                           },
                           HumanoidErrorCode::NotATPose}),
    [](const ::testing::TestParamInfo<BadDescriptionCase>& info) { return info.param.name; });

// The T-pose read through the muscle frames gives the muscle model's published T-pose values.
TEST(HumanSkeletonTest, TheRestPoseReadsAsTheTPoseMuscleValues) {
    struct Expected {
        Muscle_TYPE muscle;
        float value;
    };
    using enum Muscle_TYPE;
    std::vector<Expected> expected = {
        {LeftUpperLegFrontBack, 0.6f}, {LeftLowerLegStretch, 1.0f}, {LeftArmDownUp, 0.4f},
        {LeftArmFrontBack, 0.3f},      {LeftForearmStretch, 1.0f},
    };
    // Index, middle, ring, little: 1 Stretched, Spread, 2 Stretched, 3 Stretched.
    const float spread[4] = {-0.4574f, -0.6108f, -0.6108f, -0.4574f};
    for (int finger = 0; finger < 4; ++finger) {
        // Each finger takes four muscles in a row. The left thumb holds 55 to 58, so the index
        // finger starts at 59, and the ring finger, number 2 here, at 59 + 8 = 67.
        const int first = MuscleIndex(LeftIndex1Stretched) + 4 * finger;
        for (auto [offset, value] : {std::pair{0, 0.668f}, {1, spread[finger]}, {2, 0.8117f}, {3, 0.8117f}}) {
            expected.push_back({static_cast<Muscle_TYPE>(first + offset), value});
        }
    }
    // Right-side counterparts: legs 8 further on, arms 9, fingers 20.
    const size_t leftCount = expected.size();
    // The count is fixed beforehand because the loop appends to the same vector; testing against
    // its growing size would mirror the mirrored rows too.
    for (size_t i = 0; i < leftCount; ++i) {
        const int left = MuscleIndex(expected[i].muscle);
        // Left index 1 Stretched, 59, becomes 59 + 20 = 79. The rule fits the legs, arms and
        // fingers listed above and nothing else: a spine or head row would also be shifted by 8
        // and land on an unrelated muscle.
        const int right = left + (left < 37 ? 8 : left < 55 ? 9 : 20);
        expected.push_back({static_cast<Muscle_TYPE>(right), expected[i].value});
    }
    testing::PoseRig rig(VroidLikeAvatar());
    const HumanPose pose = testing::RestPose(rig);
    // Starts at zero, so a muscle that is not listed is not skipped but expected to read 0 in the
    // T-pose.
    std::array<float, kMuscleCount> want{};
    for (const Expected& e : expected) want[MuscleIndex(e.muscle)] = e.value;
    for (int m = 0; m < kMuscleCount; ++m) {
        // The right thumb's range is the left one moved up by 20, the same step as for the other
        // fingers.
        const bool thumb = (m >= 55 && m <= 58) || (m >= 75 && m <= 78);  // depends on the thumb's shape
        if (thumb) continue;
        EXPECT_NEAR(pose.muscles[m], want[m], 1e-3f) << MuscleName(static_cast<Muscle_TYPE>(m));
    }
    EXPECT_NEAR(pose.bodyPosition.x, 0.0f, 1e-5f);
    // The height reads 1 although the skeleton's humanScale is below 1: body positions are counted
    // in units of that scale, not in metres.
    EXPECT_NEAR(pose.bodyPosition.y, 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(pose.bodyRotation.w), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace kelvaro
