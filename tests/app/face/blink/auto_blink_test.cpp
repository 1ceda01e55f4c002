// The blink of one avatar: resolving the eye-close shape, the fixed weight sequence with its waits and
// held closure, the growing random intervals, switching the component off and on, and the key hook.
#include "app/face/auto_blink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/key.h"
#include "tests/app/face/blink/blink_scene.h"
#include "tests/support/log_capture.h"

namespace kelvaro {
namespace {

using testing::BlinkingAvatar;
using testing::BlinkScene;
using testing::BlinkStarts;
using testing::kFixedStepSeconds;
using testing::WeightChange;

constexpr double kTolerance = 1e-4;

std::vector<float> Weights(const std::vector<WeightChange>& changes) {
    std::vector<float> weights;
    for (const WeightChange& change : changes) weights.push_back(change.weight);
    return weights;
}

TEST(AutoBlinkStartTest, ResolvesTheShapeOnTheFaceMesh) {
    BlinkScene blinking;
    const BlinkingAvatar avatar = blinking.AddAvatar();
    blinking.RunFrames(1);

    EXPECT_EQ(avatar.blink->shapeIndex(), testing::kEyeCloseIndex);
    EXPECT_EQ(avatar.blink->faceMesh(), avatar.face);
    EXPECT_EQ(avatar.blink->weight(), 0.0f);
}

struct FaceWithoutShapeCase {
    const char* name;
    std::function<void(BlinkScene&, BlinkingAvatar&)> breakFace;
};

// Whatever is missing, the blink runs its timer but writes nothing to any mesh, and a developer is told.
TEST(AutoBlinkStartTest, AFaceWithoutTheShapeIsLeftAlone) {
    const std::vector<FaceWithoutShapeCase> cases{
        {"mesh without the shape",
         [](BlinkScene&, BlinkingAvatar& avatar) {
             AutoBlink::Face face = avatar.blink->face();
             face.eyesClosed = "Face.M_F00_000_00_Fcl_EYE_Close";
             avatar.blink->SetFace(face);
         }},
        {"face object without a mesh",
         [](BlinkScene& blinking, BlinkingAvatar& avatar) {
             blinking.scene.Destroy(*avatar.face);
             avatar.face = nullptr;
         }},
        {"no face object",
         [](BlinkScene&, BlinkingAvatar& avatar) {
             AutoBlink::Face face = avatar.blink->face();
             face.object.Reset();
             avatar.blink->SetFace(face);
         }},
    };
    for (const FaceWithoutShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlinkScene blinking;
        BlinkingAvatar avatar = blinking.AddAvatar();
        const render::SkinnedMeshRenderer* mesh = avatar.face;
        c.breakFace(blinking, avatar);
        testing::LogCapture log({LogLevel::Warning});
        blinking.RunFrames(1);

        EXPECT_EQ(avatar.blink->shapeIndex(), -1);
        EXPECT_EQ(log.messages.size(), 1u);
        blinking.RunFrames(300);
        EXPECT_GT(avatar.blink->triggerSeconds(), 2.0f) << "the timer still runs";
        if (avatar.face != nullptr) {
            const std::vector<float>& weights = mesh->blendShapeWeights();
            EXPECT_TRUE(std::all_of(weights.begin(), weights.end(), [](float w) { return w == 0.0f; }));
        }
    }
}

// Fine frames show every write and how long each wait lasts.
TEST(BlinkSequenceTest, WritesTheFixedWeightsWithShortWaitsAndAHeldClosure) {
    constexpr float kFineStep = 0.001f;
    constexpr int kBlinks = 5;
    BlinkScene blinking;
    const BlinkingAvatar avatar = blinking.AddAvatar();
    const std::vector<WeightChange> changes = blinking.RecordEyeClose(avatar, 16.0, kFineStep);

    const std::vector<float> sequence{10, 20, 50, 70, 100, 60, 40, 0};
    ASSERT_GE(changes.size(), sequence.size() * kBlinks);
    std::vector<double> holds;
    for (size_t blink = 0; blink < kBlinks; ++blink) {
        SCOPED_TRACE("blink " + std::to_string(blink));
        const std::vector<WeightChange> steps(changes.begin() + long(blink * sequence.size()),
                                              changes.begin() + long((blink + 1) * sequence.size()));
        EXPECT_EQ(Weights(steps), sequence);
        for (size_t i = 1; i < steps.size(); ++i) {
            const double wait = steps[i].time - steps[i - 1].time;
            if (steps[i - 1].weight == 100.0f) {
                holds.push_back(wait);
                EXPECT_GE(wait, 0.03 - kTolerance);
                EXPECT_LE(wait, 0.2 + kFineStep + kTolerance);
            } else {
                EXPECT_GE(wait, 0.008 - kTolerance) << "after weight " << steps[i - 1].weight;
                EXPECT_LE(wait, 0.008 + kFineStep + kTolerance) << "after weight " << steps[i - 1].weight;
            }
        }
    }
    EXPECT_NE(*std::min_element(holds.begin(), holds.end()), *std::max_element(holds.begin(), holds.end()))
        << "the hold is drawn for each blink";
    EXPECT_EQ(avatar.blink->weight(), avatar.EyeCloseWeight());
}

// At one frame per fixed step each short wait lasts exactly one frame.
TEST(BlinkSequenceTest, EachShortWaitLastsOneFrame) {
    BlinkScene blinking;
    const BlinkingAvatar avatar = blinking.AddAvatar();
    ASSERT_TRUE(blinking.RunUntilEyeClose(avatar, 10.0f));
    std::vector<float> perFrame{avatar.EyeCloseWeight()};
    for (int frame = 0; frame < 20; ++frame) {
        blinking.RunFrames(1);
        // The held closure lasts several frames; count it once.
        if (perFrame.back() != 100.0f || avatar.EyeCloseWeight() != 100.0f) {
            perFrame.push_back(avatar.EyeCloseWeight());
        }
    }

    ASSERT_GE(perFrame.size(), 9u);
    EXPECT_EQ(std::vector<float>(perFrame.begin(), perFrame.begin() + 8),
              (std::vector<float>{10, 20, 50, 70, 100, 60, 40, 0}));
    EXPECT_TRUE(std::all_of(perFrame.begin() + 8, perFrame.end(), [](float w) { return w == 0.0f; }));
}

// Different seeds give different thresholds; the rule holds for each.
TEST(BlinkIntervalTest, FirstComesJustAfterTwoSecondsAndLaterOnesGrowTowardsThree) {
    for (const std::uint32_t seed : {1u, 7u, 20240611u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BlinkScene blinking(seed);
        const BlinkingAvatar avatar = blinking.AddAvatar();
        // The component's clock starts with its first frame, whose time is one step.
        const std::vector<double> starts = BlinkStarts(blinking.RecordEyeClose(avatar, 60.0));
        ASSERT_GE(starts.size(), 19u);

        EXPECT_GE(starts[0], 2.0 - kTolerance);
        EXPECT_LE(starts[0], 2.0 + kFixedStepSeconds + kTolerance);
        double previous = starts[0];
        for (size_t i = 1; i < starts.size(); ++i) {
            const double interval = starts[i] - starts[i - 1];
            EXPECT_GE(interval, previous - kTolerance) << "blink " << i;
            EXPECT_GE(interval, 2.0 - kTolerance) << "blink " << i;
            EXPECT_LE(interval, 3.0 + kFixedStepSeconds + kTolerance) << "blink " << i;
            previous = interval;
        }
        EXPECT_GT(previous, 2.9);
        EXPECT_GE(avatar.blink->triggerSeconds(), 2.9f);
        EXPECT_LE(avatar.blink->triggerSeconds(), 3.0f);
    }
}

TEST(BlinkSwitchingTest, SwitchingOffMidBlinkFinishesItAndStartsNoOther) {
    BlinkScene blinking;
    const BlinkingAvatar avatar = blinking.AddAvatar();
    ASSERT_TRUE(blinking.RunUntilEyeClose(avatar, 50.0f));
    avatar.blink->SetEnabled(false);
    const std::vector<WeightChange> changes = blinking.RecordEyeClose(avatar, 10.0);

    EXPECT_EQ(Weights(changes), (std::vector<float>{70, 100, 60, 40, 0}));
}

TEST(BlinkSwitchingTest, TheTimerKeepsItsStateWhileOff) {
    BlinkScene blinking;
    const BlinkingAvatar avatar = blinking.AddAvatar();
    blinking.RunFrames(50);
    const float countedBefore = avatar.blink->secondsSinceTrigger();
    avatar.blink->SetEnabled(false);
    blinking.RunFrames(500);
    EXPECT_EQ(avatar.blink->secondsSinceTrigger(), countedBefore);

    avatar.blink->SetEnabled(true);
    const double switchedOn = blinking.scene.time().time;
    const std::vector<double> starts = BlinkStarts(blinking.RecordEyeClose(avatar, 3.0));
    ASSERT_FALSE(starts.empty());
    EXPECT_NEAR(starts[0] - switchedOn, 2.0 - countedBefore, kFixedStepSeconds + kTolerance);
}

TEST(BlinkKeyHookTest, HoldingAFlipsTheWeightEveryFrame) {
    BlinkScene blinking;
    Input input(blinking.scene);
    const BlinkingAvatar avatar = blinking.AddAvatar();
    avatar.blink->EnableKeyHook(input);
    blinking.RunFrames(1);

    input.Queue(KeyChange{KeyForCharacter('A'), true});
    std::vector<float> held;
    for (int i = 0; i < 3; ++i) {
        blinking.RunFrames(1);
        held.push_back(avatar.EyeCloseWeight());
    }
    EXPECT_EQ(held, (std::vector<float>{100, 0, 100}));

    input.Queue(KeyChange{KeyForCharacter('A'), false});
    blinking.RunFrames(5);
    EXPECT_EQ(avatar.EyeCloseWeight(), 100.0f) << "released, the weight stays";

    // Any weight other than 0 flips to 0: midway through a blink, on frames short enough that the blink
    // writes nothing in the frame the hook flips.
    constexpr float kShortFrame = 0.004f;
    for (int frame = 0; frame < 1000 && avatar.EyeCloseWeight() != 50.0f; ++frame) {
        blinking.RunFrames(1, kShortFrame);
    }
    ASSERT_EQ(avatar.EyeCloseWeight(), 50.0f);
    input.Queue(KeyChange{KeyForCharacter('a'), true});
    blinking.RunFrames(1, kShortFrame);
    EXPECT_EQ(avatar.EyeCloseWeight(), 0.0f);
    EXPECT_EQ(avatar.blink->weight(), 0.0f);
}

TEST(BlinkKeyHookTest, TypingAnAIntoATextFieldLeavesTheEyesAlone) {
    BlinkScene blinking;
    Input input(blinking.scene);
    const BlinkingAvatar avatar = blinking.AddAvatar();
    bool typing = true;
    avatar.blink->EnableKeyHook(input, [&typing] { return typing; });
    blinking.RunFrames(1);
    const float before = avatar.EyeCloseWeight();

    input.Queue(KeyChange{KeyForCharacter('a'), true});
    blinking.RunFrames(3);
    EXPECT_EQ(avatar.EyeCloseWeight(), before);

    typing = false;
    blinking.RunFrames(1);
    EXPECT_NE(avatar.EyeCloseWeight(), before) << "the same key held outside a text field flips the weight";
}

}  // namespace
}  // namespace kelvaro
