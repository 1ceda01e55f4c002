// The pose mixer: the weight of "BlendLayer" from the mix slider, the playback sweeps over a range, the
// rate factor, the range markers and each slot's values.
#include "app/posing/pose_mixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/humanoid/pose_mix_controller.h"
#include "tests/app/posing/posing_scene.h"

namespace kelvaro {
namespace {

using testing::PosingScene;

float BlendWeight(const testing::PosedModel& model) {
    return model.animator->GetLayerWeight(model.animator->GetLayerIndex(kBlendLayerName));
}

void SetRange(PosingScene& posing, float left, float right) {
    posing.mixSlider->SetValue(left);
    posing.mixer->MarkRangeStart();
    posing.mixSlider->SetValue(right);
    posing.mixer->MarkRangeEnd();
}

// The weight shown after each of `frames` frames.
std::vector<float> PlayedWeights(PosingScene& posing, const testing::PosedModel& model, int frames) {
    std::vector<float> weights;
    for (int i = 0; i < frames; ++i) {
        posing.RunFrames(1);
        weights.push_back(BlendWeight(model));
    }
    return weights;
}

TEST(MixTest, IdleCurrentSlotFollowsTheSliderAndTheModelBlends) {
    PosingScene posing;
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    posing.posing->PlaceClip(kStartClipPlace, posing.posing->clips(PoseCategory::Standing1)[0]);
    posing.posing->PlaceClip(kEndClipPlace, posing.posing->clips(PoseCategory::Standing1)[20]);
    posing.mixSlider->SetValue(0.25f);
    posing.RunFrames(1);

    EXPECT_EQ(BlendWeight(model), 0.25f);
    EXPECT_EQ(posing.mixer->mixOf(Slot()).blendValue, 0.25f);
    const float left = PosingScene::ArmValue(PoseCategory::Standing1, 0);
    const float right = PosingScene::ArmValue(PoseCategory::Standing1, 20);
    EXPECT_NEAR(model.ShownPose().muscles[MuscleIndex(Muscle_TYPE::LeftArmDownUp)],
                left + 0.25f * (right - left), 1e-3f);
}

TEST(PlaybackTest, SweepsTheRangeTurningExactlyAtItsEnds) {
    PosingScene posing;
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    SetRange(posing, 0.2f, 0.8f);
    posing.playButton->onClick.Invoke();
    const std::vector<float> weights = PlayedWeights(posing, model, 60);

    ASSERT_EQ(weights.front(), 0.2f);
    int turnsAtTop = 0;
    int turnsAtBottom = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        EXPECT_GE(weights[i], 0.2f) << "frame " << i;
        EXPECT_LE(weights[i], 0.8f) << "frame " << i;
        if (i == 0 || i + 1 == weights.size()) continue;
        if (weights[i] >= weights[i - 1] && weights[i] >= weights[i + 1]) {
            EXPECT_EQ(weights[i], 0.8f) << "frame " << i;
            ++turnsAtTop;
        }
        if (weights[i] <= weights[i - 1] && weights[i] <= weights[i + 1]) {
            EXPECT_EQ(weights[i], 0.2f) << "frame " << i;
            ++turnsAtBottom;
        }
    }
    EXPECT_GE(turnsAtTop, 3);
    EXPECT_GE(turnsAtBottom, 3);
    // Rate factor 0.6 × 8 at speed 1: each frame of 0.02 s moves the weight by 0.096.
    EXPECT_NEAR(weights[1] - weights[0], 0.096f, 1e-5f);
    EXPECT_TRUE(posing.stopButton->gameObject().activeSelf());
    EXPECT_FALSE(posing.playButton->gameObject().activeSelf());
}

TEST(PlaybackTest, ARangeRunningBackwardsAlternatesBetweenItsEnds) {
    PosingScene posing;
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    SetRange(posing, 0.8f, 0.2f);
    posing.mixer->Play();
    EXPECT_EQ(PlayedWeights(posing, model, 6), (std::vector<float>{0.8f, 0.2f, 0.8f, 0.2f, 0.8f, 0.2f}));
}

TEST(PlaybackTest, RestartContinuesAForwardSweepButRestartsABackwardOne) {
    PosingScene posing;
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    posing.speedSlider->SetValue(0.5f);  // range 0–1: 0.08 per frame
    posing.mixer->Play();
    PlayedWeights(posing, model, 3);  // 0, 0.08, 0.16; the next would be 0.24
    posing.mixer->Stop();
    posing.RunFrames(2);
    EXPECT_EQ(BlendWeight(model), posing.mixSlider->value());  // idle: the slider again
    posing.mixer->Play();
    EXPECT_NEAR(PlayedWeights(posing, model, 1).back(), 0.24f, 1e-5f);

    PlayedWeights(posing, model, 14);  // past the right end and on the way back
    ASSERT_TRUE(posing.mixer->mixOf(Slot()).reverse);
    posing.mixer->Stop();
    posing.mixer->Play();
    EXPECT_EQ(PlayedWeights(posing, model, 1).back(), 0.0f);
}

struct RateCase {
    float sliderMax;
    float left;
    float right;
    float expectedFactor;
};

class RateFactorTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateFactorTest, GrowsWithTheRangeAndKeepsItsValueForAnEmptyOne) {
    const RateCase& c = GetParam();
    PosingScene posing;
    posing.mixSlider->SetMaxValue(c.sliderMax);
    posing.RunFrames(1);
    SetRange(posing, c.left, c.right);
    EXPECT_FLOAT_EQ(posing.mixer->mixOf(Slot()).rateFactor, c.expectedFactor);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RateFactorTest,
                         ::testing::Values(RateCase{1.0f, 0.2f, 0.8f, 4.8f}, RateCase{1.0f, 0.0f, 1.0f, 8.0f},
                                           // the left end alone gives 0.5 × 8; the empty range keeps it
                                           RateCase{1.0f, 0.5f, 0.5f, 4.0f},
                                           RateCase{1.0f, 0.8f, 0.2f, -4.8f},
                                           RateCase{2.0f, 0.5f, 1.5f, 4.0f}));

struct MarkerCase {
    float sliderValue;
    float expectedX;
};

class RangeMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(RangeMarkerTest, SitsAtTheSlidersPointOnTheTrack) {
    PosingScene posing;
    posing.RunFrames(1);
    posing.mixSlider->SetValue(GetParam().sliderValue);
    posing.mixer->MarkRangeStart();
    posing.mixer->MarkRangeEnd();
    for (const ui::RectTransform* marker : {posing.startMarker, posing.endMarker}) {
        EXPECT_NEAR(marker->transform().localPosition().x, GetParam().expectedX, 1e-4f);
        EXPECT_EQ(marker->transform().localPosition().y, 0.0f);
    }
    // The slot keeps its markers: away to another slot and back, they stand there again.
    posing.slots->Select(Slot::At(1));
    posing.slots->Select(Slot());
    for (const ui::RectTransform* marker : {posing.startMarker, posing.endMarker}) {
        EXPECT_NEAR(marker->transform().localPosition().x, GetParam().expectedX, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(SliderValues, RangeMarkerTest,
                         ::testing::Values(MarkerCase{0.0f, -175.0f}, MarkerCase{0.5f, 0.0f},
                                           MarkerCase{1.0f, 175.0f}));

TEST(PlaybackTest, APlayingSlotIgnoresTheSliderWhileAnIdleCurrentSlotFollowsIt) {
    PosingScene posing;
    testing::PosedModel& first = posing.AddModel(0);
    testing::PosedModel& second = posing.AddModel(1);
    posing.RunFrames(1);
    posing.slots->Select(Slot::At(0));
    posing.speedSlider->SetValue(0.1f);  // range 0–1: 0.016 per frame
    posing.mixer->Play();
    PlayedWeights(posing, first, 5);
    posing.mixSlider->SetValue(0.9f);
    EXPECT_NEAR(PlayedWeights(posing, first, 1).back(), 0.08f, 1e-5f);

    posing.slots->Select(Slot::At(1));
    posing.mixSlider->SetValue(0.6f);
    posing.RunFrames(1);
    EXPECT_EQ(BlendWeight(second), 0.6f);
    EXPECT_NEAR(BlendWeight(first), 0.096f, 1e-5f);

    posing.slots->Select(Slot::At(0));
    posing.mixSlider->SetValue(0.1f);
    posing.RunFrames(1);
    EXPECT_EQ(BlendWeight(second), 0.6f);  // idle and not current: keeps its weight
}

TEST(PlaybackTest, SlotsWithoutAModelAreNotStepped) {
    PosingScene posing;
    testing::PosedModel& model = posing.AddModel(0);
    posing.RunFrames(1);
    posing.mixer->Play();
    PlayedWeights(posing, model, 2);
    posing.slots->MarkEmpty(posing.slots->current());
    const float weight = BlendWeight(model);
    const float blend = posing.mixer->mixOf(Slot()).blendValue;
    posing.RunFrames(3);
    EXPECT_EQ(BlendWeight(model), weight);
    EXPECT_EQ(posing.mixer->mixOf(Slot()).blendValue, blend);
}

TEST(SlotValuesTest, ChoosingASlotRestoresItsSlidersMarkersAndPlayState) {
    PosingScene posing;
    posing.AddModel(0);
    posing.AddModel(1);
    posing.RunFrames(1);

    struct SlotValues {
        float mix;
        float speed;
        float leftEnd;
        bool playing;
    };
    const SlotValues values[] = {{0.3f, 2.0f, 0.1f, false}, {0.7f, 0.5f, 0.5f, true}};
    for (int slot : {0, 1}) {
        const SlotValues& v = values[slot];
        posing.slots->Select(Slot::At(slot));
        posing.mixSlider->SetValue(v.leftEnd);
        posing.mixer->MarkRangeStart();
        posing.mixSlider->SetValue(v.mix);
        posing.speedSlider->SetValue(v.speed);
        if (v.playing) posing.mixer->Play();
    }

    // Choosing a slot shows its own values again.
    for (int slot : {0, 1, 0}) {
        const SlotValues& v = values[slot];
        posing.slots->Select(Slot::At(slot));
        EXPECT_EQ(posing.mixSlider->value(), v.mix) << "slot " << slot;
        EXPECT_EQ(posing.speedSlider->value(), v.speed) << "slot " << slot;
        EXPECT_NEAR(posing.startMarker->transform().localPosition().x, v.leftEnd * 350.0f - 175.0f, 1e-3f);
        EXPECT_NEAR(posing.endMarker->transform().localPosition().x, 175.0f, 1e-3f);
        EXPECT_EQ(posing.stopButton->gameObject().activeSelf(), v.playing) << "slot " << slot;
        EXPECT_EQ(posing.playButton->gameObject().activeSelf(), !v.playing) << "slot " << slot;
    }
    EXPECT_EQ(posing.mixer->mixOf(Slot::At(0)).speedRatio, 2.0f);
    EXPECT_EQ(posing.mixer->mixOf(Slot::At(1)).speedRatio, 0.5f);
}

}  // namespace
}  // namespace kelvaro
