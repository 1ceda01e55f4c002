/*
 * Runs avatars and pose handlers against a real scene of objects. MakeSceneAvatar turns a
 * description into a root, its bone objects and an avatar; a HumanPoseHandler then writes a
 * HumanPose into the bone transforms and reads one back. The scene is the shared state: it is
 * declared first in each test, and so outlives the avatar and handler that refer to its objects.
 */
#include "platform/humanoid/human_pose_handler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/platform/humanoid/scene_avatar.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"
#include "tests/support/log_capture.h"

namespace kelvaro {
namespace {

using enum HumanBodyBones;

// The seed makes a pose repeatable within one build, but the order in which the quaternion's
// arguments are drawn is up to the compiler, so tests must not rely on exact numbers. With w at 3
// and the other parts within 1, the body turns by at most 60 degrees: the half angle is at most
// atan(sqrt(3) / 3) = 30 degrees.
HumanPose SomePose(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    HumanPose pose;
    for (float& muscle : pose.muscles) muscle = unit(random);
    pose.bodyPosition = {0.2f * unit(random), 0.9f, 0.2f * unit(random)};
    pose.bodyRotation = glm::normalize(glm::quat(3.0f, unit(random), unit(random), unit(random)));
    return pose;
}

void ExpectSameMuscles(const HumanPose& a, const HumanPose& b) {
    for (int m = 0; m < kMuscleCount; ++m)
        EXPECT_NEAR(a.muscles[m], b.muscles[m], 1e-4f) << MuscleName(static_cast<Muscle_TYPE>(m));
}

TEST(AvatarTest, LooksUpBonesByNumberAndReadsEmptyForMissingOrDestroyedOnes) {
    Scene scene;
    AvatarDescription description = testing::VroidLikeAvatar();
    // Must come before the scene avatar is made, since the bone objects are taken from this
    // description.
    description.humanBones[BoneIndex(Jaw)] = kNoNode;
    testing::SceneAvatar made = testing::MakeSceneAvatar(scene, description);
    ASSERT_TRUE(made.avatar);
    EXPECT_EQ(made.avatar->GetBoneTransform(LeftHand), &made.bones[BoneIndex(LeftHand)]->transform());
    EXPECT_EQ(made.avatar->GetBoneTransform(LeftHand)->gameObject().name(), "J_Bip_L_Hand");
    EXPECT_EQ(made.avatar->GetBoneTransform(Jaw), nullptr);
    // The avatar is not told of this; its next lookup has to notice by itself that the object is
    // gone.
    scene.Destroy(*made.bones[BoneIndex(LeftEye)]);
    EXPECT_EQ(made.avatar->GetBoneTransform(LeftEye), nullptr);
    EXPECT_FALSE(made.avatar->GetBone(LeftEye));
}

TEST(AvatarTest, RefusesBonesThatAreNotBelowTheRoot) {
    Scene scene;
    testing::SceneAvatar made = testing::MakeSceneAvatar(scene, testing::VroidLikeAvatar());
    GameObject& stranger = scene.CreateObject("Elsewhere");
    // A copy, so that one bone can be swapped for an object outside the root while the rest stay
    // valid.
    HumanBoneObjects bones = made.bones;
    bones[BoneIndex(Head)] = &stranger;
    auto avatar = Avatar::Create(*made.root, bones);
    ASSERT_FALSE(avatar);
    EXPECT_EQ(avatar.error().code, HumanoidErrorCode::BadBinding);
}

TEST(AvatarTest, TakesItsBonesFromAVrmHumanoidBoneMap) {
    Scene scene;
    testing::SceneAvatar made = testing::MakeSceneAvatar(scene, testing::VroidLikeAvatar());
    std::vector<VrmHumanBone> map;
    for (int b = 0; b < kHumanBoneCount; ++b) map.push_back({VrmBoneName(BoneAt(b)), made.bones[b]});
    // Not a humanoid bone name: it is passed over with one log message and leaves the other bones
    // as they were.
    map.push_back({"tail", made.root});
    {
        testing::LogCapture log;
        auto bones = HumanBoneObjectsFromVrm(map);
        ASSERT_TRUE(bones);
        EXPECT_EQ(bones.value(), made.bones);
        EXPECT_EQ(log.messages.size(), 1u);
    }
    EXPECT_EQ(HumanBoneFromVrmName("leftUpperArm"), LeftUpperArm);
    EXPECT_EQ(HumanBoneFromVrmName("LeftUpperArm"), std::nullopt);

    // A known bone named a second time is an error, unlike the unknown name above, because it is
    // unclear which object should win.
    map.push_back({"head", made.root});
    auto twice = HumanBoneObjectsFromVrm(map);
    ASSERT_FALSE(twice);
    EXPECT_EQ(twice.error().code, HumanoidErrorCode::BadBoneAssignment);
}

TEST(HumanPoseHandlerTest, APoseWrittenThenReadGivesTheSameMuscles) {
    Scene scene;
    testing::SceneAvatar made = testing::MakeSceneAvatar(scene, testing::VroidLikeAvatar());
    HumanPoseHandler handler(made.avatar, *made.root);
    ASSERT_TRUE(handler.isValid());
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const HumanPose written = SomePose(seed);
        // The same handler and scene serve all ten seeds, so anything left over from the pose
        // before would show up in this one.
        handler.SetHumanPose(written);
        HumanPose read;
        handler.GetHumanPose(read);
        ExpectSameMuscles(read, written);
        EXPECT_LT(glm::distance(read.bodyPosition, written.bodyPosition), 1e-4f);
        // q and -q are the same rotation, so the dot product may come out near -1 as well.
        EXPECT_NEAR(std::abs(glm::dot(read.bodyRotation, written.bodyRotation)), 1.0f, 1e-5f);
    }
}

TEST(HumanPoseHandlerTest, TheBodyPoseIsRelativeToTheRootAndOtherObjectsStayPut) {
    Scene scene;
    testing::SceneAvatar made = testing::MakeSceneAvatar(scene, testing::VroidLikeAvatar());
    HumanPoseHandler handler(made.avatar, *made.root);
    GameObject* hair = made.root->FindDescendant("J_Sec_Hair1_01");
    GameObject* armature = made.root->FindChild("Root");
    const glm::vec3 hairLocal = hair->transform().localPosition();
    const glm::quat armatureRotation = armature->transform().localRotation();

    // The root is moved, turned and scaled after the handler was built, so a root placement
    // remembered from construction would give a wrong body pose here.
    made.root->transform().SetLocalPosition({3.0f, 0.5f, -2.0f});
    made.root->transform().SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    made.root->transform().SetLocalScale(glm::vec3(2.0f));
    const HumanPose written = SomePose(3);
    handler.SetHumanPose(written);
    HumanPose read;
    handler.GetHumanPose(read);
    EXPECT_LT(glm::distance(read.bodyPosition, written.bodyPosition), 1e-4f);
    // Compared exactly: objects that are not human bones must not be written at all, not even with
    // a value recomputed from their world placement.
    EXPECT_EQ(hair->transform().localPosition(), hairLocal);
    EXPECT_EQ(armature->transform().localRotation(), armatureRotation);
}

TEST(HumanPoseHandlerTest, AHandlerOverAnotherRootDoesNothingAndSaysSo) {
    Scene scene;
    testing::SceneAvatar made = testing::MakeSceneAvatar(scene, testing::VroidLikeAvatar());
    GameObject& other = scene.CreateObject("Other");
    HumanPoseHandler handler(made.avatar, other);
    EXPECT_FALSE(handler.isValid());
    // Starts after the handler is built, so it counts just what the two pose calls log. Between
    // them they may give one warning, not one each.
    testing::LogCapture warnings({LogLevel::Warning});
    const glm::quat before = made.avatar->GetBoneTransform(LeftUpperArm)->localRotation();
    handler.SetHumanPose(SomePose(1));
    HumanPose untouched = SomePose(2);
    const HumanPose copy = untouched;
    handler.GetHumanPose(untouched);
    EXPECT_EQ(made.avatar->GetBoneTransform(LeftUpperArm)->localRotation(), before);
    EXPECT_EQ(untouched.muscles, copy.muscles);
    EXPECT_EQ(warnings.messages.size(), 1u);
}

}  // namespace
}  // namespace kelvaro
