// Applying poses: listed and random poses on the open side, default poses, clip changes and new models.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/humanoid/pose_mix_controller.h"
#include "tests/app/posing/posing_scene.h"

namespace kelvaro {
namespace {

using testing::PosingScene;
constexpr int kArm = MuscleIndex(Muscle_TYPE::LeftArmDownUp);
// Zero-based indices of standing poses that default poses must skip. Button labels count from one,
// so index 7 is the pose labelled Standing1-08.
const std::set<int> kNoDefaultPoses{7, 16, 21, 24, 25, 26, 33, 35};

struct ListedPoseCase {
    const char* language;
    PoseMenuSide side;
    int button;
    const char* expectedLabel;
};

class ListedPoseTest : public ::testing::TestWithParam<ListedPoseCase> {};

TEST_P(ListedPoseTest, GoesToTheOpenSideAndNamesItsButton) {
    const ListedPoseCase& c = GetParam();
    PosingScene posing(c.language);
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    posing.posing->PressSideButton(c.side);
    posing.mixSlider->SetValue(0.3f);
    posing.posing->ShowOriginalInterface();

    posing.poseButtons[c.button]->onClick.Invoke();
    posing.RunFrames(1);

    const bool right = c.side == PoseMenuSide::Right;
    EXPECT_EQ(posing.PlacedClip(0, right ? kEndClipPlace : kStartClipPlace),
              posing.posing->clips(PoseCategory::Standing1)[c.button]);
    EXPECT_EQ(posing.mixSlider->value(), right ? posing.mixSlider->maxValue() : posing.mixSlider->minValue());
    ui::Button* chosenSide = right ? posing.rightPoseButton : posing.leftPoseButton;
    ui::Button* otherSide = right ? posing.leftPoseButton : posing.rightPoseButton;
    EXPECT_EQ(chosenSide->labelText->text, c.expectedLabel);
    EXPECT_EQ(posing.posing->chosenPoseLabel(), c.expectedLabel);
    const bool japanese = std::string_view(c.language) == "ja";
    EXPECT_EQ(otherSide->labelText->text,
              right ? (japanese ? "ポーズ左" : "Pose L") : (japanese ? "ポーズ右" : "Pose R"));
    EXPECT_NEAR(model.ShownPose().muscles[kArm], PosingScene::ArmValue(PoseCategory::Standing1, c.button),
                1e-3f);
    EXPECT_TRUE(posing.presetPieces[0]->activeSelf());  // a preset pose brings the preset interface back
}

INSTANTIATE_TEST_SUITE_P(Sides, ListedPoseTest,
                         ::testing::Values(ListedPoseCase{"en", PoseMenuSide::Right, 3, "Standing1-04"},
                                           ListedPoseCase{"ja", PoseMenuSide::Right, 3, "たつ1-04"},
                                           ListedPoseCase{"ja", PoseMenuSide::Left, 11, "たつ1-12"}));

TEST(ListedPoseTest, WithTheMenuClosedOnlyRestartsTheAnimation) {
    PosingScene posing;
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    const auto left = posing.PlacedClip(0, kStartClipPlace);
    const auto right = posing.PlacedClip(0, kEndClipPlace);
    // Switched off beforehand, because an animator that was already running could not show that
    // the click restarts it.
    model.animator->SetEnabled(false);

    posing.poseButtons[2]->onClick.Invoke();
    EXPECT_TRUE(model.animator->enabled());
    EXPECT_EQ(posing.PlacedClip(0, kStartClipPlace), left);
    // Both places must still hold the clips recorded before the click: with no side open, there is
    // no place for the chosen pose to go.
    EXPECT_EQ(posing.PlacedClip(0, kEndClipPlace), right);
    EXPECT_EQ(posing.leftPoseButton->labelText->text, "Pose L");
}

struct RandomPoseCase {
    const char* language;
    PoseMenuSide side;
    const char* expectedLabel;
};

class RandomPoseTest : public ::testing::TestWithParam<RandomPoseCase> {};

TEST_P(RandomPoseTest, DrawsFromTheCategoryForTheOpenSide) {
    const RandomPoseCase& c = GetParam();
    PosingScene posing(c.language);
    posing.AddModel(0);
    posing.RunFrames(1);
    posing.posing->ShowCategory(testing::kCrouchingCategory);
    posing.posing->PressSideButton(c.side);
    posing.mixSlider->SetValue(0.5f);

    posing.randomButton->onClick.Invoke();

    const bool right = c.side == PoseMenuSide::Right;
    EXPECT_NE(posing.ClipIndex(testing::kCrouchingCategory,
                               posing.PlacedClip(0, right ? kEndClipPlace : kStartClipPlace)),
              -1);
    EXPECT_EQ(posing.ClipIndex(testing::kCrouchingCategory,
                               posing.PlacedClip(0, right ? kStartClipPlace : kEndClipPlace)),
              -1);
    EXPECT_EQ(posing.mixSlider->value(), right ? 1.0f : 0.0f);
    EXPECT_EQ((right ? posing.rightPoseButton : posing.leftPoseButton)->labelText->text, c.expectedLabel);
}

INSTANTIATE_TEST_SUITE_P(Sides, RandomPoseTest,
                         ::testing::Values(RandomPoseCase{"en", PoseMenuSide::Left, "Random"},
                                           RandomPoseCase{"ja", PoseMenuSide::Left, "ランダム"},
                                           RandomPoseCase{"ja", PoseMenuSide::Right, "ランダム"}));

TEST(RandomPoseTest, WithTheMenuClosedDoesNothing) {
    PosingScene posing;
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    const auto left = posing.PlacedClip(0, kStartClipPlace);
    const auto right = posing.PlacedClip(0, kEndClipPlace);
    model.animator->SetEnabled(false);
    posing.randomButton->onClick.Invoke();
    // Unlike a listed pose, a random pose with the menu closed does not even switch the animator
    // back on.
    EXPECT_FALSE(model.animator->enabled());
    EXPECT_EQ(posing.PlacedClip(0, kStartClipPlace), left);
    EXPECT_EQ(posing.PlacedClip(0, kEndClipPlace), right);
    EXPECT_EQ(posing.leftPoseButton->labelText->text, "Pose L");
}

// The pose buttons name the current slot's poses: choosing a slot shows its own, an emptied slot none.
TEST(SidePoseLabelsTest, FollowTheCurrentSlot) {
    PosingScene posing;
    posing.AddModel(0);
    posing.slots->Select(Slot::At(2));
    posing.AddModel(2);
    posing.RunFrames(1);
    posing.slots->Select(Slot::At(0));
    posing.posing->PressSideButton(PoseMenuSide::Left);
    posing.poseButtons[4]->onClick.Invoke();
    posing.posing->PressSideButton(PoseMenuSide::Left);

    posing.slots->Select(Slot::At(2));
    EXPECT_EQ(posing.leftPoseButton->labelText->text, "Pose L");
    posing.posing->PressSideButton(PoseMenuSide::Right);
    posing.randomButton->onClick.Invoke();
    EXPECT_EQ(posing.rightPoseButton->labelText->text, "Random");

    posing.slots->Select(Slot::At(0));
    EXPECT_EQ(posing.leftPoseButton->labelText->text, "Standing1-05");
    EXPECT_EQ(posing.rightPoseButton->labelText->text, "Pose R");
    posing.slots->Select(Slot::At(2));
    EXPECT_EQ(posing.leftPoseButton->labelText->text, "Pose L");
    EXPECT_EQ(posing.rightPoseButton->labelText->text, "Random");

    // Another slot emptied leaves the current slot's names; the current slot emptied names nothing at once.
    posing.slots->MarkEmpty(Slot::At(0));
    EXPECT_EQ(posing.rightPoseButton->labelText->text, "Random");
    posing.slots->MarkEmpty(Slot::At(2));
    EXPECT_EQ(posing.rightPoseButton->labelText->text, "Pose R");
    posing.slots->Select(Slot::At(0));
    EXPECT_EQ(posing.leftPoseButton->labelText->text, "Pose L");
}

TEST(DefaultPoseTest, NeverUsesTheExcludedStandingPoses) {
    PosingScene posing;
    posing.AddModel(0);
    posing.RunFrames(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 500; ++draw) {
        posing.posing->PlaceDefaultPoses();
        for (const char* place : {kStartClipPlace, kEndClipPlace}) {
            const int index = posing.ClipIndex(PoseCategory::Standing1, posing.PlacedClip(0, place));
            ASSERT_NE(index, -1);
            EXPECT_FALSE(kNoDefaultPoses.contains(index)) << "drew standing pose " << index;
            drawn.insert(index);
        }
    }
    EXPECT_EQ(drawn.size(), static_cast<size_t>(testing::kStandingClipCount) - kNoDefaultPoses.size());
}

TEST(NewModelTest, GetsItsOwnOverrideControllerAndTwoDefaultPoses) {
    PosingScene posing;
    posing.RunFrames(1);
    posing.posing->PressSideButton(PoseMenuSide::Left);
    posing.mixSlider->SetValue(0.6f);
    testing::PosedModel& model = posing.AddModel(2);

    EXPECT_EQ(posing.posing->avatarOf(Slot::At(2)), model.animator);
    const auto& wrapped = posing.posing->clipPlacesOf(Slot::At(2));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(model.animator->runtimeAnimatorController(), wrapped);
    EXPECT_EQ(posing.posing->clipPlacesOf(Slot::At(0)), nullptr);
    for (const char* place : {kStartClipPlace, kEndClipPlace}) {
        const int index = posing.ClipIndex(PoseCategory::Standing1, posing.PlacedClip(2, place));
        EXPECT_NE(index, -1) << place;
        EXPECT_FALSE(kNoDefaultPoses.contains(index)) << place;
    }
    // The first standing pose went to the open side before the default poses replaced it.
    EXPECT_EQ(posing.leftPoseButton->labelText->text, "Standing1-01");
    EXPECT_EQ(posing.mixSlider->value(), 0.0f);
    EXPECT_TRUE(model.animator->enabled());
}

TEST(NewModelTest, TheScenesSlotZeroModelIsPosedAtStart) {
    PosingScene posing("en", /*withStartingModel=*/true);
    const Animator& animator = *posing.startingModel->animator;
    posing.RunFrames(1);

    EXPECT_EQ(posing.posing->avatarOf(Slot::At(0)), &animator);
    ASSERT_NE(posing.posing->clipPlacesOf(Slot::At(0)), nullptr);
    EXPECT_EQ(animator.runtimeAnimatorController(), posing.posing->clipPlacesOf(Slot::At(0)));
    EXPECT_NE(posing.ClipIndex(PoseCategory::Standing1, posing.PlacedClip(0, kStartClipPlace)), -1);
    EXPECT_NE(posing.ClipIndex(PoseCategory::Standing1, posing.PlacedClip(0, kEndClipPlace)), -1);
}

// A looping clip whose LeftArmDownUp rises over `length` seconds.
std::shared_ptr<const AnimationClip> ArmRamp(float from, float to, float length) {
    auto clip = std::make_shared<AnimationClip>("ramp", true);
    // Two keys make the arm value depend on playback time, so a ramp from 0 to 0.5 over 2 seconds
    // has a position in time that a still pose would not show.
    clip->SetCurve(kArm, {{0.0f, from}, {length, to}});
    return clip;
}

TEST(PlaceClipTest, KeepsEveryLayersStateAndTime) {
    PosingScene posing;
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    posing.posing->PlaceClip(kStartClipPlace, ArmRamp(0.0f, 0.5f, 2.0f));
    posing.posing->PlaceClip(kEndClipPlace, ArmRamp(-0.5f, 0.0f, 2.0f));
    posing.mixSlider->SetValue(1.0f);
    posing.RunFrames(20);
    model.animator->Play(AnimatorStateNameHash(kStartClipPlace), 0, 0.7f);
    const AnimatorStateInfo base = model.animator->GetCurrentAnimatorStateInfo(0);
    const AnimatorStateInfo blend = model.animator->GetCurrentAnimatorStateInfo(1);
    ASSERT_GT(blend.normalizedTime, 0.1f);

    const auto replacement = posing.posing->clips(PoseCategory::Standing1)[5];
    posing.posing->PlaceClip(kEndClipPlace, replacement);

    for (int layer : {0, 1}) {
        const AnimatorStateInfo before = layer == 0 ? base : blend;
        const AnimatorStateInfo after = model.animator->GetCurrentAnimatorStateInfo(layer);
        EXPECT_EQ(after.nameHash, before.nameHash) << "layer " << layer;
        EXPECT_FLOAT_EQ(after.normalizedTime, before.normalizedTime) << "layer " << layer;
    }
    EXPECT_FLOAT_EQ(model.animator->GetLayerWeight(1), 1.0f);
    // The replacement shows at once, without waiting for the next frame.
    EXPECT_NEAR(model.ShownPose().muscles[kArm], PosingScene::ArmValue(PoseCategory::Standing1, 5), 1e-3f);
}

}  // namespace
}  // namespace kelvaro
