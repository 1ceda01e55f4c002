// Easing curves: exact ends, known points, and the flash's strokes.
#include "platform/engine/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

// Listed by hand, so a curve added to EaseType is tested for its ends and continuity once it is
// entered here.
constexpr EaseType kAllCurves[] = {
    EaseType::Linear,     EaseType::InSine,     EaseType::OutSine,     EaseType::InOutSine,
    EaseType::InQuad,     EaseType::OutQuad,    EaseType::InOutQuad,   EaseType::InCubic,
    EaseType::OutCubic,   EaseType::InOutCubic, EaseType::InQuart,     EaseType::OutQuart,
    EaseType::InOutQuart, EaseType::InQuint,    EaseType::OutQuint,    EaseType::InOutQuint,
    EaseType::InExpo,     EaseType::OutExpo,    EaseType::InOutExpo,   EaseType::InCirc,
    EaseType::OutCirc,    EaseType::InOutCirc,  EaseType::InBack,      EaseType::OutBack,
    EaseType::InOutBack,  EaseType::InElastic,  EaseType::OutElastic,  EaseType::InOutElastic,
    EaseType::InBounce,   EaseType::OutBounce,  EaseType::InOutBounce,
};

// The ends are compared exactly, since a tween should land on its target and not just near it.
// Times outside 0 to 1 are held at the nearer end: -0.5 gives 0 and 1.5 gives 1.
TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndIsContinuous) {
    for (const EaseType curve : kAllCurves) {
        SCOPED_TRACE(static_cast<int>(curve));
        EXPECT_EQ(Evaluate(curve, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(curve, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(curve, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(curve, 1.5f), 1.0f);
        // No jumps: neighbouring samples stay close (the steepest, Elastic and Expo, move < 0.05 per 1/1000).
        float previous = 0.0f;
        // Small steps reveal a mismatch where a curve switches formula, as the in-out curves do at
        // one half and the bounces do between arcs.
        for (int i = 1; i <= 1000; ++i) {
            const float value = Evaluate(curve, static_cast<float>(i) / 1000.0f);
            EXPECT_LT(std::abs(value - previous), 0.05f) << "at " << i;
            previous = value;
        }
    }
}

// One sample of a curve: the value expected at time t, where both run from 0 to 1 apart from
// overshoot.
struct Point {
    EaseType curve;
    float t;
    float expected;
};

// Values worked out from the formulas. InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125, and OutQuint at
// 0.5 is 1 - 0.5^5 = 0.96875. The OutBounce points are two touches of the end value between arcs,
// and InBack at 0.5 is negative because the curve first swings back below its start.
TEST(Easing, KnownPoints) {
    const Point points[] = {
        {EaseType::Linear, 0.3f, 0.3f},
        {EaseType::InQuad, 0.5f, 0.25f},
        {EaseType::OutQuad, 0.5f, 0.75f},
        {EaseType::InOutQuad, 0.25f, 0.125f},
        {EaseType::InCubic, 0.5f, 0.125f},
        {EaseType::InOutCubic, 0.25f, 0.0625f},
        {EaseType::InOutQuart, 0.25f, 0.03125f},
        {EaseType::InOutQuart, 0.5f, 0.5f},
        {EaseType::OutQuint, 0.5f, 0.96875f},
        {EaseType::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {EaseType::OutSine, 0.5f, std::sqrt(0.5f)},
        {EaseType::InOutSine, 0.5f, 0.5f},
        {EaseType::InExpo, 0.5f, 1.0f / 32.0f},
        {EaseType::OutCirc, 0.5f, std::sqrt(0.75f)},
        {EaseType::OutBounce, 1.0f / 2.75f, 1.0f},
        {EaseType::OutBounce, 2.0f / 2.75f, 1.0f},
        {EaseType::InBounce, 0.5f, 0.234375f},
        {EaseType::InOutBounce, 0.5f, 0.5f},
        {EaseType::InBack, 0.5f, -0.0876975f},
        {EaseType::OutElastic, 0.075f, 1.0f},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(Evaluate(p.curve, p.t), p.expected, 1e-5f) << static_cast<int>(p.curve) << " at " << p.t;
    }
}

TEST(Easing, BackAndElasticOvershoot) {
    float backHighest = 0.0f;
    float elasticHighest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        // Sampling in hundredths can miss the true peak slightly, which the tolerance of 0.01
        // below allows for.
        backHighest = std::max(backHighest, Evaluate(EaseType::OutBack, i / 100.0f));
        elasticHighest = std::max(elasticHighest, Evaluate(EaseType::OutElastic, i / 100.0f));
    }
    EXPECT_NEAR(backHighest, 1.1f, 0.01f);  // the classic 10 % overshoot
    EXPECT_GT(elasticHighest, 1.3f);
}

// A flash divides its time into equal strokes that run to the end value and back in turn. An odd
// count therefore finishes on the end value, an even one back at the start.
TEST(Easing, FlashStrokesEndOnTheEndForOddAndOnTheStartForEvenCounts) {
    struct Case {
        int flashes;
        float endsAt;
    };
    for (const Case c : {Case{1, 1.0f}, Case{2, 0.0f}, Case{3, 1.0f}, Case{4, 0.0f}, Case{5, 1.0f}}) {
        SCOPED_TRACE(c.flashes);
        const Ease flash = Ease::Flash(c.flashes);
        EXPECT_EQ(Evaluate(flash, 1.0f), c.endsAt);
        for (int stroke = 1; stroke <= c.flashes; ++stroke) {
            // For four flashes, stroke 3 ends at 0.75 and has its middle at 0.625; the values
            // there are 1 and 0.5. The middle is 0.5 for rising and falling strokes alike.
            const float strokeEnd = static_cast<float>(stroke) / static_cast<float>(c.flashes);
            const float middle = strokeEnd - 0.5f / static_cast<float>(c.flashes);
            EXPECT_NEAR(Evaluate(flash, middle), 0.5f, 1e-5f);
            EXPECT_NEAR(Evaluate(flash, strokeEnd), stroke % 2 == 1 ? 1.0f : 0.0f, 1e-5f);
        }
    }
    // A count of zero is raised to one, which keeps the stroke length 1 / count finite.
    EXPECT_EQ(Ease::Flash(0).flashCount, 1);
}

}  // namespace
}  // namespace kelvaro
