// Each muscle turns its bone the way its name says: −1 towards the first word ("Front" of Front-Back,
// "Down" of Down-Up, "In" of In-Out, bent for Stretch), +1 the other way. Thumb directions depend on
// the thumb's shape and are not listed; the jaw's are our own choice (−1 opens, −1 turns it left).
//
// Each row names where to look: a joint below the bone, or a direction fixed to a bone, and which way
// (in the root space of the VRoid-like avatar: forward −Z, left −X, up +Y) it moves for −1. The motion
// is measured against the bone's parent, so the body's own balancing does not count. Rows of the left
// side are checked on the right side too, mirrored.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/humanoid/pose_rig.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"

namespace kelvaro {
namespace {

using enum HumanBodyBones;
using enum Muscle_TYPE;
using testing::NodeWorld;
using testing::PoseRig;

const glm::vec3 kForward{0, 0, -1}, kBack{0, 0, 1}, kLeft{-1, 0, 0}, kRight{1, 0, 0}, kUp{0, 1, 0},
    kDown{0, -1, 0};

struct DirectionCase {
    Muscle_TYPE muscle;
    HumanBodyBones tipBone;
    std::optional<glm::vec3> tipVector;  // a direction fixed to tipBone; without it, tipBone's joint
    glm::vec3 towardsMinusOne;
};

void PrintTo(const DirectionCase& row, std::ostream* out) {
    *out << MuscleName(row.muscle);
}

DirectionCase Joint(Muscle_TYPE muscle, HumanBodyBones joint, glm::vec3 direction) {
    return {muscle, joint, std::nullopt, direction};
}
DirectionCase Pointer(Muscle_TYPE muscle, HumanBodyBones bone, glm::vec3 pointer, glm::vec3 direction) {
    return {muscle, bone, pointer, direction};
}

std::vector<DirectionCase> LeftAndCentreCases() {
    std::vector<DirectionCase> cases = {
        Joint(SpineFrontBack, Head, kForward),
        Joint(SpineLeftRight, Head, kLeft),
        Joint(SpineTwistLeftRight, LeftUpperArm, kBack),  // turning left takes the left shoulder back
        Joint(ChestFrontBack, Head, kForward),
        Joint(ChestLeftRight, Head, kLeft),
        Joint(ChestTwistLeftRight, LeftUpperArm, kBack),
        Joint(UpperChestFrontBack, Head, kForward),
        Joint(UpperChestLeftRight, Head, kLeft),
        Joint(UpperChestTwistLeftRight, LeftUpperArm, kBack),
        Joint(NeckNodDownUp, Head, kForward),
        Joint(NeckTiltLeftRight, Head, kLeft),
        Pointer(NeckTurnLeftRight, Neck, kForward, kLeft),
        Pointer(HeadNodDownUp, Head, kForward, kDown),
        Pointer(HeadTiltLeftRight, Head, kUp, kLeft),
        Pointer(HeadTurnLeftRight, Head, kForward, kLeft),
        Pointer(JawClose, Jaw, kForward, kDown),
        Pointer(JawLeftRight, Jaw, kForward, kLeft),
        Pointer(LeftEyeDownUp, LeftEye, kForward, kDown),
        Pointer(LeftEyeInOut, LeftEye, kForward, kRight),  // in: towards the nose
        Joint(LeftUpperLegFrontBack, LeftLowerLeg, kForward),
        Joint(LeftUpperLegInOut, LeftLowerLeg, kRight),
        Joint(LeftUpperLegTwistInOut, LeftToes, kRight),
        Joint(LeftLowerLegStretch, LeftFoot, kBack),
        Joint(LeftLowerLegTwistInOut, LeftToes, kRight),
        Joint(LeftFootUpDown, LeftToes, kUp),
        Pointer(LeftFootTwistInOut, LeftFoot, kDown, kRight),  // inversion: the sole turns to face inwards
        Pointer(LeftToesUpDown, LeftToes, kForward, kUp),
        Joint(LeftShoulderDownUp, LeftUpperArm, kDown),
        Joint(LeftShoulderFrontBack, LeftUpperArm, kForward),
        Joint(LeftArmDownUp, LeftLowerArm, kDown),
        Joint(LeftArmFrontBack, LeftLowerArm, kForward),
        Pointer(LeftArmTwistInOut, LeftHand, kForward, kDown),  // inward: the thumb side turns down
        Joint(LeftForearmStretch, LeftHand, kForward),
        Pointer(LeftForearmTwistInOut, LeftHand, kForward, kDown),
        Joint(LeftHandDownUp, LeftMiddleProximal, kDown),
        Joint(LeftHandInOut, LeftMiddleProximal, kForward),      // towards the thumb side
        Joint(LeftIndexSpread, LeftIndexIntermediate, kBack),    // towards the middle-ring line
        Joint(LeftMiddleSpread, LeftMiddleIntermediate, kBack),  // towards the ring side
        Joint(LeftRingSpread, LeftRingIntermediate, kForward),   // towards the middle side
        Joint(LeftLittleSpread, LeftLittleIntermediate, kForward),
    };
    // Index to little: each segment curls towards the palm.
    for (int finger = 0; finger < 4; ++finger) {
        const auto muscle = [&](int offset) {
            return static_cast<Muscle_TYPE>(MuscleIndex(LeftIndex1Stretched) + 4 * finger + offset);
        };
        const auto bone = [&](int segment) {
            return BoneAt(BoneIndex(LeftIndexProximal) + 3 * finger + segment);
        };
        cases.push_back(Joint(muscle(0), bone(1), kDown));
        cases.push_back(Joint(muscle(2), bone(2), kDown));
        cases.push_back(Pointer(muscle(3), bone(2), kLeft, kDown));
    }
    return cases;
}

HumanBodyBones OtherSide(HumanBodyBones bone) {
    const std::string name(HumanBoneName(bone));
    const std::string wanted = name.rfind("Left", 0) == 0 ? "Right" + name.substr(4) : name;
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (HumanBoneName(BoneAt(b)) == wanted) return BoneAt(b);
    }
    return bone;
}

std::vector<DirectionCase> AllCases() {
    std::vector<DirectionCase> cases = LeftAndCentreCases();
    const size_t count = cases.size();
    for (size_t i = 0; i < count; ++i) {
        const DirectionCase& left = cases[i];
        const std::string name(MuscleName(left.muscle));
        if (name.rfind("Left", 0) != 0) continue;
        const auto rightMuscle = MuscleFromName("Right" + name.substr(4));
        const auto mirror = [](glm::vec3 v) { return glm::vec3(-v.x, v.y, v.z); };
        DirectionCase right{*rightMuscle, OtherSide(left.tipBone), left.tipVector,
                            mirror(left.towardsMinusOne)};
        if (right.tipVector) right.tipVector = mirror(*right.tipVector);
        cases.push_back(right);
    }
    return cases;
}

// Where the tip is, seen from the muscle bone's joint, with the parent bone's turn since rest taken out.
glm::vec3 TipSeenFromParent(const PoseRig& rig, const std::vector<NodeWorld>& posed,
                            const std::vector<NodeWorld>& rest, const DirectionCase& row) {
    const HumanBodyBones bone = GetMuscleInfo(row.muscle).bone;
    const HumanBodyBones parent = BoneAt(rig.skeleton().parent[BoneIndex(bone)]);
    const auto& d = rig.description();
    const glm::quat parentTurn = testing::BoneWorld(d, posed, parent).rotation *
                                 glm::conjugate(testing::BoneWorld(d, rest, parent).rotation);
    glm::vec3 tip;
    if (row.tipVector) {
        const glm::quat turn = testing::BoneWorld(d, posed, row.tipBone).rotation *
                               glm::conjugate(testing::BoneWorld(d, rest, row.tipBone).rotation);
        tip = turn * *row.tipVector;
    } else {
        tip = rig.Joint(posed, row.tipBone) - rig.Joint(posed, bone);
    }
    return glm::conjugate(parentTurn) * tip;
}

class MuscleDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(MuscleDirectionTest, TurnsTheBoneTheWayItsNameSays) {
    const DirectionCase& row = GetParam();
    PoseRig rig(testing::VroidLikeAvatar());
    const HumanPose tpose = testing::RestPose(rig);
    const auto rest = testing::PlaceRestNodes(rig.description());
    const glm::vec3 before = TipSeenFromParent(rig, rig.PlacePose(tpose), rest, row);
    for (float step : {-0.3f, 0.3f}) {
        HumanPose pose = tpose;
        pose.muscles[MuscleIndex(row.muscle)] += step;
        const glm::vec3 moved = TipSeenFromParent(rig, rig.PlacePose(pose), rest, row) - before;
        ASSERT_GT(glm::length(moved), 1e-4f);
        const glm::vec3 expected = step < 0.0f ? row.towardsMinusOne : -row.towardsMinusOne;
        EXPECT_GT(glm::dot(glm::normalize(moved), expected), 0.7f)
            << "step " << step << " moved (" << moved.x << ", " << moved.y << ", " << moved.z << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Muscles, MuscleDirectionTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<DirectionCase>& info) {
                             return std::string(MuscleName(info.param.muscle));
                         });

}  // namespace
}  // namespace kelvaro
