// Easing curves for tweens: Robert Penner's family (In, Out and InOut of Sine, Quad, Cubic, Quart,
// Quint, Expo, Circ, Back, Elastic and Bounce), Linear, and Flash.
//
// Evaluate maps a tween's normalised time t (0 at its start, 1 at its end; clamped to 0–1) to its
// progress between start value (0) and end value (1). Every curve starts at exactly 0 and ends at exactly
// 1, so a tween lands exactly on its end value; Back and Elastic overshoot in between.
// Flash moves back and forth in `flashCount` equal straight strokes, start → end → start → ...: an odd
// count ends on the end value, an even count back on the start value.
#pragma once

namespace kelvaro {

// One family per line.
// clang-format off
enum class EaseType {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash,
};
// clang-format on

struct Ease {
    EaseType type = EaseType::Linear;
    int flashCount = 1;  // strokes of Flash; at least 1

    Ease() = default;
    // Implicit on purpose: an EaseType is an Ease wherever one is asked for.
    Ease(EaseType curve) : type(curve) {}  // NOLINT(google-explicit-constructor)
    static Ease Flash(int flashCount);
};

float Evaluate(const Ease& ease, float t);

}  // namespace kelvaro
