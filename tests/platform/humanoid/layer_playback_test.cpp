/*
 * Follows clips from a controller's named places to a mixed pose. A controller has layers whose
 * states point to clip places; an AnimatorOverrideController can fill those places without
 * changing the controller it wraps. One LayerPlayback per layer, in the controller's layer order,
 * holds its time and weight: AdvanceLayers moves the times on, and EvaluateLayers samples and
 * mixes the clips. The tests watch a single muscle, so the expected mixes can be worked out by
 * hand.
 */
#include "platform/humanoid/layer_playback.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/humanoid/animator_override_controller.h"
#include "platform/humanoid/pose_mix_controller.h"

namespace kelvaro {
namespace {

constexpr int kMuscle = MuscleIndex(Muscle_TYPE::LeftArmDownUp);

std::shared_ptr<const AnimationClip> PoseClip(float value) {
    HumanPose pose;
    pose.muscles[kMuscle] = value;
    // Each call makes a new object, so the tests can tell clips apart by pointer even though they
    // share the name.
    return std::make_shared<AnimationClip>(AnimationClip::FromPose("pose", pose));
}

std::shared_ptr<const AnimationClip> TwoSecondClip() {
    auto clip = std::make_shared<AnimationClip>("walk", true);
    clip->SetCurve(kMuscle, {{0.0f, 0.0f}, {2.0f, 1.0f}});
    return clip;
}

TEST(PoseMixControllerTest, HasTheTwoClipPlacesOnTheirLayers) {
    const auto controller = MakePoseMixController();
    ASSERT_EQ(controller->layers().size(), 2u);
    EXPECT_EQ(controller->layers()[1].name, kBlendLayerName);
    EXPECT_EQ(controller->clipPlaceName(controller->layers()[0].states[0].clipPlace), kStartClipPlace);
    EXPECT_EQ(controller->clipPlaceName(controller->layers()[1].states[0].clipPlace), kEndClipPlace);
    EXPECT_EQ(controller->layers()[0].states[0].nameHash, AnimatorStateNameHash(kStartClipPlace));
}

TEST(OverrideControllerTest, ReplacesClipsByPlaceWithoutTouchingTheWrappedController) {
    auto base = MakePoseMixController();
    base->SetDefaultClip(kStartClipPlace, PoseClip(0.1f));
    AnimatorOverrideController override(base);
    // Nothing has been overridden yet, so the lookup falls through to the wrapped controller's
    // default, which sits at place 0.
    EXPECT_EQ(override.GetClip(kStartClipPlace), base->clip(0));
    const auto mine = PoseClip(0.9f);
    EXPECT_TRUE(override.SetClip(kStartClipPlace, mine));
    EXPECT_FALSE(override.SetClip("NoSuchPlace", mine));
    EXPECT_EQ(override.GetClip(kStartClipPlace), mine);
    EXPECT_NE(base->clip(0), mine);
    EXPECT_EQ(override.GetClip("NoSuchPlace"), nullptr);
}

TEST(LayerPlaybackTest, BlendLayerWeightMixesTheLeftAndRightPoses) {
    auto override = std::make_shared<AnimatorOverrideController>(MakePoseMixController());
    override->SetClip(kStartClipPlace, PoseClip(-0.5f));
    override->SetClip(kEndClipPlace, PoseClip(0.7f));
    // The upper layer's weight w gives (1 - w) * -0.5 + w * 0.7, so 0.25 gives -0.375 + 0.175 =
    // -0.2.
    for (auto [weight, expected] : {std::pair{0.0f, -0.5f}, {1.0f, 0.7f}, {0.25f, -0.2f}}) {
        const std::array<LayerPlayback, 2> layers = {LayerPlayback{0, 0.0f, 1.0f},
                                                     LayerPlayback{0, 0.0f, weight}};
        HumanPose pose;
        ASSERT_TRUE(EvaluateLayers(*override, layers, pose));
        EXPECT_NEAR(pose.muscles[kMuscle], expected, 1e-6f) << "weight " << weight;
    }
}

TEST(LayerPlaybackTest, LayersWithoutAClipAreLeftOut) {
    auto override = std::make_shared<AnimatorOverrideController>(MakePoseMixController());
    const std::array<LayerPlayback, 2> layers = {LayerPlayback{0, 0.0f, 1.0f}, LayerPlayback{0, 0.0f, 0.3f}};
    HumanPose pose;
    // With no clip on either layer there is nothing to sample, and the caller learns it from the
    // false result.
    EXPECT_FALSE(EvaluateLayers(*override, layers, pose));
    override->SetClip(kEndClipPlace, PoseClip(0.7f));
    ASSERT_TRUE(EvaluateLayers(*override, layers, pose));
    // The weight of 0.3 does not scale the value down to 0.21, because the empty layer below adds
    // no zero pose to mix with.
    EXPECT_NEAR(pose.muscles[kMuscle], 0.7f, 1e-6f);  // the only clip, whole
}

TEST(LayerPlaybackTest, NormalisedTimeRunsByClipLengthAndStateSpeed) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(controller->AddLayer("Base", 1.0f), "Walk", "Walk");
    // The place Run is left without a clip on purpose of the check below: time must still move on
    // there, with no clip length to divide by.
    controller->AddState(controller->AddLayer("Fast", 1.0f), "Run", "Run", 2.0f);
    controller->SetDefaultClip("Walk", TwoSecondClip());
    std::array<LayerPlayback, 2> layers = {LayerPlayback{0, 0.0f, 1.0f}, LayerPlayback{0, 0.0f, 1.0f}};
    AdvanceLayers(*controller, layers, 0.5f);
    EXPECT_FLOAT_EQ(layers[0].normalizedTime, 0.25f);  // 0.5 s of a 2 s clip
    EXPECT_FLOAT_EQ(layers[1].normalizedTime, 1.0f);   // an empty place counts as 1 s, at double speed
    // Goes back from normalised time to seconds: 0.25 * 2 s = 0.5 s.
    EXPECT_FLOAT_EQ(LayerClipTime(*controller, 0, layers[0]), 0.5f);
    // A step of zero must leave the times as they are.
    AdvanceLayers(*controller, layers, 0.0f);
    EXPECT_FLOAT_EQ(layers[0].normalizedTime, 0.25f);
}

}  // namespace
}  // namespace kelvaro
