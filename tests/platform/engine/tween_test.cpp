// Tweens: fades, moves, flashes, loops, and per-target control.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/engine/engine_test_support.h"

namespace kelvaro {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

// Stands in for a fade group: one opacity.
class Opacity : public Component {
public:
    float alpha = 1.0f;
};

// FadeTo starts a tween on the one opacity and Sample steps the scene and records it. The scene is
// declared first because the references below are initialised from it, in declaration order.
class Tweens : public ::testing::Test {
protected:
    Scene scene;
    GameObject& element = scene.CreateObject("Notice");
    Opacity& group = element.AddComponent<Opacity>();

    // No start value is passed, so a test sets group.alpha before calling this. The tween is
    // registered under group, the key that IsTweening, Restart and Kill are given later.
    Tween FadeTo(float to, float duration, Ease ease) {
        return scene.tweens().TweenFloat(
            group, [this] { return group.alpha; }, [this](float a) { group.alpha = a; }, to, duration, ease);
    }
    // The opacity after each of `frames` frames.
    std::vector<float> Sample(int frames, float deltaTime) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            scene.RunFrame(deltaTime);
            values.push_back(group.alpha);
        }
        return values;
    }
};

struct FadeCase {
    const char* name;
    Ease ease;
    float from;
    float to;
    float duration;
    int framesPerSecond;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the struct's bytes.
void PrintTo(const FadeCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from Tweens.
class Fades : public Tweens, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fades, ReachExactlyTheirTargetAtTheirDuration) {
    const FadeCase& c = GetParam();
    group.alpha = c.from;
    FadeTo(c.to, c.duration, c.ease);
    // Rounding keeps a product that lands just under a whole number from losing a frame; 0.7 s at
    // 30 frames per second must give 21.
    const int frames = static_cast<int>(std::lround(c.duration * c.framesPerSecond));
    const std::vector<float> values = Sample(frames, 1.0f / static_cast<float>(c.framesPerSecond));
    EXPECT_NE(values[frames - 2], c.to) << "arrived a frame early";
    // The comparison is exact although 300 steps of 1/60 s need not add up to exactly 5 s in
    // floats. The tween has to absorb that error and write the target itself on the last frame.
    EXPECT_EQ(values.back(), c.to);
    EXPECT_FALSE(scene.tweens().IsTweening(group));
}

// Each duration is a whole number of frames, at least 10, so the look at the last frame but one
// stays in range. The flash counts are odd because strokes alternate and only an odd number ends
// on the target.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fades,
    ::testing::Values(FadeCase{"FiveSecondFadeOut", EaseType::OutQuad, 1.0f, 0.0f, 5.0f, 60},
                      FadeCase{"FlashFadeIn", Ease::Flash(3), 0.3f, 1.0f, 0.6f, 60},
                      FadeCase{"FlashFadeOut", Ease::Flash(5), 1.0f, 0.0f, 0.7f, 30},
                      FadeCase{"SineAt144", EaseType::InOutSine, 0.1f, 0.7f, 1.0f, 144},
                      FadeCase{"ElasticTenthSteps", EaseType::OutElastic, 0.25f, 0.75f, 1.0f, 10}),
    [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

TEST_F(Tweens, AFlashWithFiveFlashesAlternatesBetweenStartAndEnd) {
    FadeTo(0.0f, 1.0f, Ease::Flash(5));
    // Strokes of 0.2 s: 1 → 0 → 1 → 0 → 1 → 0.
    const std::vector<float> values = Sample(10, 0.1f);
    // Frames of 0.1 s fall on the middle and the end of each stroke in turn, hence 0.5 at every
    // other place.
    EXPECT_THAT(values,
                Pointwise(FloatNear(1e-4f), {0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}));
}

TEST_F(Tweens, YoyoLoopsGoBackAndForthEndlessly) {
    FadeTo(0.2f, 1.0f, EaseType::Linear).SetLoops(-1, LoopType::Yoyo);
    std::vector<float> ends;
    for (int second = 0; second < 6; ++second) ends.push_back(Sample(4, 0.25f).back());
    EXPECT_THAT(ends, Pointwise(FloatNear(1e-5f), {0.2f, 1.0f, 0.2f, 1.0f, 0.2f, 1.0f}));
    // The seventh play starts from 1 and is half done after 0.5 s: 1 - 0.5 × 0.8 = 0.6.
    EXPECT_NEAR(Sample(2, 0.25f).back(), 0.6f, 1e-5f);  // half way back
    EXPECT_TRUE(scene.tweens().IsTweening(group));
}

TEST_F(Tweens, CountedLoopsEndWhereTheirLastPlayEnds) {
    int completed = 0;
    // The second of the two plays runs backwards, so the fade ends at its start value 1. The
    // callback runs once for the whole tween, not once per play.
    FadeTo(0.0f, 1.0f, EaseType::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    EXPECT_THAT(Sample(4, 0.5f), Pointwise(FloatNear(1e-5f), {0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(completed, 1);

    group.alpha = 1.0f;
    FadeTo(0.0f, 1.0f, EaseType::Linear).SetLoops(2, LoopType::Restart);
    // At 1.2 s the first play has overrun by 0.2 s, and that remainder counts towards the second:
    // 1 - 0.2 = 0.8. Dropping it would give 1 and a late finish.
    EXPECT_THAT(Sample(5, 0.4f), Pointwise(FloatNear(1e-5f), {0.6f, 0.2f, 0.8f, 0.4f, 0.0f}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, ADelayHoldsTheStartValue) {
    FadeTo(0.0f, 1.0f, EaseType::Linear).SetDelay(0.5f);
    // The delay comes on top of the duration: at 0.75 s the fade is 0.25 s in and shows 0.75.
    EXPECT_THAT(Sample(4, 0.25f), Pointwise(FloatNear(1e-5f), {1.0f, 1.0f, 0.75f, 0.5f}));
}

TEST_F(Tweens, RestartGoesBackToTheStartValueAndPlaysAgain) {
    FadeTo(0.0f, 1.0f, EaseType::Linear);
    Sample(3, 0.25f);
    ASSERT_NEAR(group.alpha, 0.25f, 1e-5f);
    scene.tweens().Restart(group);
    // Checked before another frame runs, so Restart itself writes the value. It is the 1 the tween
    // began from; reading the getter again would give 0.25.
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_THAT(Sample(4, 0.25f), Pointwise(FloatNear(1e-5f), {0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(Tweens, KillStopsEveryTweenOfItsTargetWhereItIs) {
    Opacity& other = scene.CreateObject("Other").AddComponent<Opacity>();
    FadeTo(0.0f, 1.0f, EaseType::Linear);
    const Tween otherFade = scene.tweens().TweenFloat(
        other, [&] { return other.alpha; }, [&](float a) { other.alpha = a; }, 0.0f, 1.0f, EaseType::Linear);
    Sample(2, 0.25f);
    // Kill goes by target: the other component's tween, of the same type and in the same scene,
    // runs on to 0 while this one stays at its half-way 0.5.
    scene.tweens().Kill(group);
    EXPECT_FALSE(scene.tweens().IsTweening(group));
    EXPECT_TRUE(otherFade.IsActive());
    Sample(2, 0.25f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(other.alpha, 0.0f, 1e-5f);
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedIsDroppedSilently) {
    int writes = 0;
    bool completed = false;
    const Tween fade =
        scene.tweens()
            .TweenFloat(
                group, [] { return 1.0f; }, [&](float) { ++writes; }, 0.0f, 1.0f, EaseType::Linear)
            .OnComplete([&] { completed = true; });
    scene.RunFrame(0.25f);
    scene.Destroy(element);
    // Two seconds, twice the duration, so a tween that outlived its target would have had time to
    // write and complete.
    testing::RunFrames(scene, 8, 0.25f);
    // The one write comes from the frame before Destroy; starting the tween writes nothing.
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(Tweens, MoveToReachesAWorldPositionUnderAMovedParent) {
    GameObject& parent = scene.CreateObject("Pivot");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale(glm::vec3(2.0f));
    GameObject& camera = scene.CreateObject("Camera", &parent);
    scene.tweens().MoveTo(camera, {10, 4, 0}, 0.35f, EaseType::InOutQuart);
    EXPECT_TRUE(scene.tweens().IsTweening(camera));

    // Sample is used here only to run frames; the opacities it returns are ignored. Ten frames of
    // 0.035 s make up the 0.35 s.
    Sample(5, 0.035f);
    const glm::vec3 halfway = camera.transform().position();
    EXPECT_NEAR(halfway.y, 2.0f, 1e-4f);  // InOutQuart is half way at half time
    Sample(5, 0.035f);
    EXPECT_NEAR(glm::distance(camera.transform().position(), glm::vec3(10, 4, 0)), 0.0f, 1e-5f);
    // The parent's scale of 2 halves the world height: 4 / 2 = 2.
    EXPECT_NEAR(camera.transform().localPosition().y, 2.0f, 1e-5f);
    EXPECT_FALSE(scene.tweens().IsTweening(camera));
}

}  // namespace
}  // namespace kelvaro
