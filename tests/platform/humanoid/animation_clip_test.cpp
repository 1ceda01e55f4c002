/*
 * Checks how a clip turns key curves into a pose at a given time, and how two poses mix by weight.
 * Ramp builds a clip with a single spine curve and SpineAt samples it into a fresh pose, so a test
 * can compare one number per time. The rest covers channels without curves, clips made from one
 * pose, and rejected keys, which must leave the earlier curve in force.
 */
#include "platform/humanoid/animation_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/humanoid/human_pose_blend.h"

namespace kelvaro {
namespace {

constexpr int kSpine = MuscleIndex(Muscle_TYPE::SpineFrontBack);

AnimationClip Ramp(bool loop) {
    AnimationClip clip("ramp", loop);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(clip.SetCurve(kSpine, {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, -1.0f}}));
    return clip;
}

float SpineAt(const AnimationClip& clip, float time) {
    HumanPose pose;
    clip.Sample(time, pose);
    return pose.muscles[kSpine];
}

TEST(AnimationClipTest, InterpolatesBetweenKeysAndHoldsOrWrapsOutsideThem) {
    const AnimationClip once = Ramp(false);
    EXPECT_FLOAT_EQ(once.length(), 2.0f);
    EXPECT_FLOAT_EQ(SpineAt(once, 0.25f), 0.25f);
    // Half way between the keys 1 at 1 s and -1 at 2 s.
    EXPECT_FLOAT_EQ(SpineAt(once, 1.5f), 0.0f);
    EXPECT_FLOAT_EQ(SpineAt(once, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(SpineAt(once, 5.0f), -1.0f);

    const AnimationClip looping = Ramp(true);
    EXPECT_FLOAT_EQ(SpineAt(looping, 2.5f), 0.5f);
    EXPECT_FLOAT_EQ(SpineAt(looping, -0.5f), 0.0f);  // 1.5 s into the loop
}

TEST(AnimationClipTest, ChannelsWithoutCurvesTakeTheirDefaults) {
    HumanPose pose;
    // The pose is filled with other values first, so the checks pass only if Sample overwrites
    // channels that have no curve.
    pose.muscles.fill(0.7f);
    pose.bodyPosition = {5.0f, 5.0f, 5.0f};
    Ramp(false).Sample(0.5f, pose);
    EXPECT_FLOAT_EQ(pose.muscles[kSpine + 1], 0.0f);
    EXPECT_EQ(pose.bodyPosition, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(pose.bodyRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(AnimationClipTest, AStaticPoseClipGivesItsPoseAtEveryTime) {
    HumanPose pose;
    // A different value for each muscle makes a swapped or shifted channel show up.
    for (int m = 0; m < kMuscleCount; ++m) pose.muscles[m] = 0.01f * static_cast<float>(m);
    pose.bodyPosition = {0.1f, 0.9f, -0.2f};
    pose.bodyRotation = glm::normalize(glm::quat(0.9f, 0.1f, 0.3f, 0.0f));
    const AnimationClip clip = AnimationClip::FromPose("still", pose);
    EXPECT_EQ(clip.length(), 0.0f);
    // The clip has length 0, so each time after 0 lies past its end and must still give finite,
    // unchanged values.
    for (float time : {0.0f, 0.5f, 10.0f}) {
        HumanPose sampled;
        clip.Sample(time, sampled);
        EXPECT_EQ(sampled.muscles, pose.muscles);
        EXPECT_EQ(sampled.bodyPosition, pose.bodyPosition);
        EXPECT_NEAR(glm::dot(sampled.bodyRotation, pose.bodyRotation), 1.0f, 1e-6f);
    }
}

TEST(AnimationClipTest, RefusesKeysOutOfOrderOrNotFinite) {
    AnimationClip clip = Ramp(false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Times must strictly increase: two keys at the same time are refused.
    EXPECT_FALSE(clip.SetCurve(kSpine, {{0.0f, 0.0f}, {0.0f, 1.0f}}));
    EXPECT_FALSE(clip.SetCurve(kSpine, {{-1.0f, 0.0f}}));
    EXPECT_FALSE(clip.SetCurve(kSpine, {{0.0f, nan}}));
    // The count is one past the last valid channel index.
    EXPECT_FALSE(clip.SetCurve(kClipChannelCount, {{0.0f, 0.0f}}));
    EXPECT_FLOAT_EQ(SpineAt(clip, 1.0f), 1.0f);  // unchanged
}

TEST(HumanPoseBlendTest, BlendsMusclesPositionAndRotationByWeight) {
    HumanPose left;
    HumanPose right;
    left.muscles[3] = -1.0f;
    right.muscles[3] = 1.0f;
    left.bodyPosition = {0.0f, 1.0f, 0.0f};
    right.bodyPosition = {1.0f, 0.0f, 0.0f};
    right.bodyRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    EXPECT_EQ(BlendHumanPoses(left, right, 0.0f).muscles, left.muscles);
    EXPECT_EQ(BlendHumanPoses(left, right, 1.0f).muscles, right.muscles);
    const HumanPose half = BlendHumanPoses(left, right, 0.5f);
    EXPECT_FLOAT_EQ(half.muscles[3], 0.0f);
    EXPECT_EQ(half.bodyPosition, glm::vec3(0.5f, 0.5f, 0.0f));
    // From no rotation to 90° about Y, half way is 45°.
    EXPECT_NEAR(glm::angle(half.bodyRotation), glm::quarter_pi<float>(), 1e-5f);
    // Weights above 1 are clamped; extrapolating would give -1 + 7 × 2 = 13 for muscle 3.
    EXPECT_EQ(BlendHumanPoses(left, right, 7.0f).muscles, right.muscles);
}

}  // namespace
}  // namespace kelvaro
