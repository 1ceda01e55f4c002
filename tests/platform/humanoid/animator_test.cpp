/*
 * Drives an Animator on a skeleton in a scene and checks the pose that ends up on the bones. The
 * controller has two layers, each playing the clip put in its named place; the tests swap clips
 * through the shared override controller, advance time with RunFrame or Evaluate, and read the
 * result back through a HumanPoseHandler. They cover layer weights, normalised time across clip
 * changes, switching the animator off, misuse, and root motion, which moves the body's travel from
 * the pose to the root object.
 */
#include "platform/humanoid/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/humanoid/animator_override_controller.h"
#include "platform/humanoid/pose_mix_controller.h"
#include "tests/platform/humanoid/scene_avatar.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"
#include "tests/support/log_capture.h"

namespace kelvaro {
namespace {

using enum HumanBodyBones;
constexpr int kArm = MuscleIndex(Muscle_TYPE::LeftArmDownUp);
constexpr int kSpine = MuscleIndex(Muscle_TYPE::SpineFrontBack);

std::shared_ptr<const AnimationClip> StaticPose(float armValue) {
    HumanPose pose;
    pose.bodyPosition = {0.0f, 1.0f, 0.0f};
    // The arm differs from the 0.2 of the other muscles, so tests can tell which clip they see by
    // reading that muscle alone.
    pose.muscles.fill(0.2f);
    pose.muscles[kArm] = armValue;
    return std::make_shared<AnimationClip>(AnimationClip::FromPose("pose", pose));
}

// A looping clip whose spine muscle rises from 0 to 1 over its length.
std::shared_ptr<const AnimationClip> SpineRamp(float length) {
    auto clip = std::make_shared<AnimationClip>("ramp", true);
    // The spine value equals the normalised time within a loop whatever the length, so the shown
    // pose tells where the clip stands.
    clip->SetCurve(kSpine, {{0.0f, 0.0f}, {length, 1.0f}});
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The initialisers depend on one another: made needs the scene, and the handler needs the
    // avatar and root in made. Members are built in declaration order, so the order of the fields
    // below matters.
    AnimatorTest()
        : made(testing::MakeSceneAvatar(scene, testing::VroidLikeAvatar())),
          handler(made.avatar, *made.root) {
        animator = &made.root->AddComponent<Animator>();
        animator->SetAvatar(made.avatar);
        // The test keeps its own pointer to the controller, so a later SetClip on mix reaches the
        // running animator.
        mix = std::make_shared<AnimatorOverrideController>(MakePoseMixController());
        animator->SetRuntimeAnimatorController(mix);
    }

    // Reads the bones through the handler and not the animator's own state, so it also sees poses
    // written by hand with SetHumanPose.
    HumanPose ShownPose() {
        HumanPose pose;
        handler.GetHumanPose(pose);
        return pose;
    }

    // What ChangeClip does: remember every layer's state, replace the clip, evaluate, restore.
    void ChangeClip(const char* place, std::shared_ptr<const AnimationClip> clip) {
        std::vector<AnimatorStateInfo> states;
        for (int layer = 0; layer < animator->layerCount(); ++layer)
            states.push_back(animator->GetCurrentAnimatorStateInfo(layer));
        mix->SetClip(place, std::move(clip));
        // A zero step takes up the new clip without advancing time; the saved times are put back
        // after it.
        animator->Evaluate(0.0f);
        for (int layer = 0; layer < animator->layerCount(); ++layer) {
            animator->Play(states[layer].nameHash, layer, states[layer].normalizedTime);
        }
    }

    Scene scene;
    testing::SceneAvatar made;
    HumanPoseHandler handler;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorOverrideController> mix;
};

TEST_F(AnimatorTest, ReportsItsLayers) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex(kBlendLayerName), 1);
    EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
    // A layer's state is named after its clip place, so the same constant serves for SetClip and,
    // hashed, for Play.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).nameHash, AnimatorStateNameHash(kEndClipPlace));
    EXPECT_EQ(animator->GetBoneTransform(Head), made.avatar->GetBoneTransform(Head));
}

TEST_F(AnimatorTest, BlendLayerWeightZeroShowsTheLeftPoseAndOneTheRight) {
    mix->SetClip(kStartClipPlace, StaticPose(-0.6f));
    mix->SetClip(kEndClipPlace, StaticPose(0.8f));
    const int blend = animator->GetLayerIndex(kBlendLayerName);
    // The blend layer covers the base in proportion to its weight: at 0.5 the arm is half way from
    // -0.6 to 0.8, which is 0.1.
    for (auto [weight, expected] : {std::pair{0.0f, -0.6f}, {1.0f, 0.8f}, {0.5f, 0.1f}}) {
        animator->SetLayerWeight(blend, weight);
        scene.RunFrame(0.02f);
        EXPECT_NEAR(ShownPose().muscles[kArm], expected, 1e-4f) << "weight " << weight;
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(blend), weight);
    }
}

TEST_F(AnimatorTest, ReplacingAClipKeepsEachLayersNormalisedTime) {
    mix->SetClip(kStartClipPlace, SpineRamp(2.0f));
    mix->SetClip(kEndClipPlace, SpineRamp(4.0f));
    for (int frame = 0; frame < 25; ++frame) scene.RunFrame(0.02f);  // 0.5 s
    const float base = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float blend = animator->GetCurrentAnimatorStateInfo(1).normalizedTime;
    // Each layer runs on its own clip's length: 0.5 s is 0.5 / 2 = 0.25 of the base and 0.5 / 4 =
    // 0.125 of the blend layer, whose weight this test never sets.
    EXPECT_NEAR(base, 0.25f, 1e-4f);
    EXPECT_NEAR(blend, 0.125f, 1e-4f);

    ChangeClip(kStartClipPlace, SpineRamp(8.0f));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, base);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, blend);
    // The new clip shows at the same normalised time: a quarter of the way up its ramp.
    EXPECT_NEAR(ShownPose().muscles[kSpine], 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 8.0f);
}

TEST_F(AnimatorTest, PlaysAStateFromAGivenNormalisedTime) {
    mix->SetClip(kStartClipPlace, SpineRamp(2.0f));
    animator->Play(AnimatorStateNameHash(kStartClipPlace), 0, 0.75f);
    animator->Evaluate(0.0f);
    EXPECT_NEAR(ShownPose().muscles[kSpine], 0.75f, 1e-3f);
    animator->Evaluate(0.5f);
    // 0.5 s of a 2 s clip adds 0.25 to 0.75. The clip loops, yet the time reads 1 and not 0, so it
    // is not wrapped at the end of a loop.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-6f);
}

TEST_F(AnimatorTest, ADisabledControllerLeavesTheLastWrittenPoseAlone) {
    mix->SetClip(kStartClipPlace, StaticPose(-0.6f));
    scene.RunFrame(0.02f);
    animator->SetEnabled(false);
    HumanPose stored = ShownPose();
    stored.muscles[kArm] = 0.9f;
    // A hand-written pose takes the place of the animator's. Neither a frame, nor a direct
    // Evaluate, nor a new clip may overwrite it while the animator is disabled.
    handler.SetHumanPose(stored);
    scene.RunFrame(0.02f);
    animator->Evaluate(0.0f);
    mix->SetClip(kStartClipPlace, StaticPose(0.1f));
    animator->Evaluate(0.0f);
    EXPECT_NEAR(ShownPose().muscles[kArm], 0.9f, 1e-4f);

    animator->SetEnabled(true);
    scene.RunFrame(0.02f);
    // The clip set while disabled is not lost; it shows on the first frame after enabling.
    EXPECT_NEAR(ShownPose().muscles[kArm], 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, ReplacingTheControllerRestartsTheLayers) {
    mix->SetClip(kStartClipPlace, SpineRamp(2.0f));
    animator->SetLayerWeight(1, 0.7f);
    // Gives the base layer a time other than 0 (0.5 / 2 = 0.25), so the zero checked below can
    // only come from the restart.
    scene.RunFrame(0.5f);
    animator->SetRuntimeAnimatorController(
        std::make_shared<AnimatorOverrideController>(MakePoseMixController()));
    // No frame runs after the change, so time and weight are reset by the call itself.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
}

TEST_F(AnimatorTest, MisuseIsLoggedAndIgnored) {
    testing::LogCapture warnings({LogLevel::Warning});
    animator->SetLayerWeight(5, 1.0f);
    animator->Play(AnimatorStateNameHash("NoSuchState"), 0, 0.0f);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(-1);
    EXPECT_EQ(info.nameHash, 0);
    // One warning for each misuse: a layer past the end, an unknown state and a negative layer.
    // The failed Play leaves layer 0 in the state it was in.
    EXPECT_EQ(warnings.messages.size(), 3u);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).nameHash, AnimatorStateNameHash(kStartClipPlace));
}

// A looping one-second walk forward by 0.5 body-scale units.
std::shared_ptr<const AnimationClip> WalkForward() {
    auto clip = std::make_shared<AnimationClip>("walk", true);
    // Offset 2 is the z component. The body jumps from 0.5 back to 0 at each loop seam, which root
    // motion must not take for a step backwards.
    clip->SetCurve(kBodyPositionChannel + 2, {{0.0f, 0.0f}, {1.0f, 0.5f}});
    return clip;
}

TEST_F(AnimatorTest, RootMotionMovesTheRootByTheBodysTravel) {
    mix->SetClip(kStartClipPlace, WalkForward());
    animator->SetApplyRootMotion(true);
    for (int frame = 0; frame < 10; ++frame) scene.RunFrame(0.25f);  // 2.5 s: two and a half loops
    const float scale = made.avatar->skeleton().humanScale;
    // The avatar faces −Z: 1.25 units forward.
    EXPECT_LT(glm::distance(made.root->transform().position(), glm::vec3(0.0f, 0.0f, -1.25f * scale)), 1e-4f);
    // The body stays over the root.
    EXPECT_NEAR(ShownPose().bodyPosition.z, 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, RootMotionTurnsTheRootWithTheBody) {
    // Over one second the body turns a quarter to its right.
    auto turn = std::make_shared<AnimationClip>("turn", false);
    // A quaternion holds half the rotation angle, so a quarter turn is written with the sine and
    // cosine of 45°. The channels run x, y, z, w: offset 1 is y and offset 3 is w, unlike glm's
    // constructor, which takes w first.
    const float half = glm::quarter_pi<float>();
    turn->SetCurve(kBodyRotationChannel + 1, {{0.0f, 0.0f}, {1.0f, std::sin(half)}});
    turn->SetCurve(kBodyRotationChannel + 3, {{0.0f, 1.0f}, {1.0f, std::cos(half)}});
    mix->SetClip(kStartClipPlace, turn);
    animator->SetApplyRootMotion(true);
    for (int frame = 0; frame < 8; ++frame) scene.RunFrame(0.125f);
    // Facing −Z, its right is +X: the root now faces +X.
    const glm::vec3 facing = made.root->transform().rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    EXPECT_GT(facing.x, 0.999f);
    // The turn has gone to the root, so the body has none left relative to it. The absolute value
    // accepts either sign of the same rotation.
    EXPECT_NEAR(std::abs(ShownPose().bodyRotation.w), 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, WithoutRootMotionTheRootStaysAndTheBodyWalksItsLoop) {
    mix->SetClip(kStartClipPlace, WalkForward());
    for (int frame = 0; frame < 10; ++frame) scene.RunFrame(0.25f);
    EXPECT_EQ(made.root->transform().position(), glm::vec3(0.0f));
    // After 2.5 s the walk is half way through its third loop, so the body stands at 0.25 while
    // the root has not moved at all.
    EXPECT_NEAR(ShownPose().bodyPosition.z, 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, StaticPosesDoNotMoveTheRoot) {
    mix->SetClip(kStartClipPlace, StaticPose(0.3f));
    mix->SetClip(kEndClipPlace, StaticPose(-0.3f));
    animator->SetApplyRootMotion(true);
    animator->SetLayerWeight(1, 0.5f);
    for (int frame = 0; frame < 10; ++frame) scene.RunFrame(0.1f);
    // Replacing a clip while root motion is on must not count as travel; the root is compared with
    // zero exactly.
    ChangeClip(kEndClipPlace, StaticPose(0.5f));
    scene.RunFrame(0.1f);
    EXPECT_EQ(made.root->transform().position(), glm::vec3(0.0f));
    // Half weight between the base's 0.3 and the new 0.5.
    EXPECT_NEAR(ShownPose().muscles[kArm], 0.4f, 1e-4f);
}

}  // namespace
}  // namespace kelvaro
