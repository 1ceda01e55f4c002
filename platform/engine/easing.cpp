/*
 * Computes a tween's progress from its normalised time. Evaluate settles both ends itself, then
 * picks a curve, so the formulas only have to be right strictly between 0 and 1. A family is one
 * function for its In form, from which Out and InOut are derived; Bounce is the exception, written
 * as Out and mirrored back. The functions keep no state.
 */
#include "platform/engine/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes InBack dip to about -0.1, near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
// InOut halves the curve it is given. This larger overshoot dips to about -0.2, so InOutBack still
// shows about 0.1.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// InOut squeezes the curve into half the time, so this period lasts 0.225 of the whole tween.
constexpr float kInOutElasticPeriod = 0.45f;

// Each family is written as its In curve; Out mirrors it, InOut joins both halves.
using Curve = float (*)(float);

// Turns the curve by half a turn about its middle. OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) {
    return 1.0f - in(1.0f - t);
}
// At t = 0.5 the second half applies and gives 1 - in(1) / 2 = 0.5, where the first half also
// ends, as long as in(1) is 1. InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The power is still about 0.001 at t = 0, hence the explicit 0.
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float InCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}

float InBackWith(float t, float overshoot) {
    // Negative until t passes overshoot / (overshoot + 1), about 0.63 for InBack: the value first
    // backs away from its start.
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}
float InBack(float t) {
    return InBackWith(t, kBackOvershoot);
}
float InBackWide(float t) {
    return InBackWith(t, kInOutBackOvershoot);
}

// A sine swinging with the given period (in normalised time) inside a growing exponential envelope.
float InElasticWith(float t, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // The quarter-period shift puts the sine at -1 when t is 1, where the envelope is 1 too, so
    // the curve runs into its end value without a jump.
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t - 1.0f - period / 4.0f) * 2.0f * kPi / period);
}
float InElastic(float t) {
    return InElasticWith(t, kElasticPeriod);
}
float InElasticWide(float t) {
    return InElasticWith(t, kInOutElasticPeriod);
}

// Four parabolic hops of falling height.
float OutBounce(float t) {
    // k is d squared, so the first arc, k * t * t, reaches exactly 1 at t = 1 / d.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        // Measures t from the middle of the hop. Its ends lie 0.5 / d away, where k * t * t is
        // 0.25 and the sum is 1, so the arcs join.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    // The last hop ends 0.125 / d from its middle: 0.015625 + 0.984375 = 1 at t = 1.
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float InBounce(float t) {
    return Out(OutBounce, t);
}

float FlashStroke(float t, int strokes) {
    const float position = t * static_cast<float>(strokes);
    // Rounding up gives a joint to the stroke that ends there. With 3 strokes, t = 0.4 is position
    // 1.2: stroke 2, 0.2 along, and as even strokes run backwards the result is 0.8. At t = 0 this
    // would be stroke 0, but Evaluate returns before that.
    const int stroke = static_cast<int>(std::ceil(position));  // 1 .. strokes
    const float along = position - static_cast<float>(stroke - 1);
    return stroke % 2 == 1 ? along : 1.0f - along;
}

}  // namespace

Ease Ease::Flash(int flashCount) {
    Ease ease(EaseType::Flash);
    ease.flashCount = std::max(1, flashCount);
    return ease;
}

float Evaluate(const Ease& ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return ease.type == EaseType::Flash && ease.flashCount % 2 == 0 ? 0.0f : 1.0f;
    switch (ease.type) {
        case EaseType::Linear:
            return t;
        case EaseType::InSine:
            return InSine(t);
        case EaseType::OutSine:
            return Out(InSine, t);
        case EaseType::InOutSine:
            return InOut(InSine, t);
        case EaseType::InQuad:
            return InQuad(t);
        case EaseType::OutQuad:
            return Out(InQuad, t);
        case EaseType::InOutQuad:
            return InOut(InQuad, t);
        case EaseType::InCubic:
            return InCubic(t);
        case EaseType::OutCubic:
            return Out(InCubic, t);
        case EaseType::InOutCubic:
            return InOut(InCubic, t);
        case EaseType::InQuart:
            return InQuart(t);
        case EaseType::OutQuart:
            return Out(InQuart, t);
        case EaseType::InOutQuart:
            return InOut(InQuart, t);
        case EaseType::InQuint:
            return InQuint(t);
        case EaseType::OutQuint:
            return Out(InQuint, t);
        case EaseType::InOutQuint:
            return InOut(InQuint, t);
        case EaseType::InExpo:
            return InExpo(t);
        case EaseType::OutExpo:
            return Out(InExpo, t);
        case EaseType::InOutExpo:
            return InOut(InExpo, t);
        case EaseType::InCirc:
            return InCirc(t);
        case EaseType::OutCirc:
            return Out(InCirc, t);
        case EaseType::InOutCirc:
            return InOut(InCirc, t);
        case EaseType::InBack:
            return InBack(t);
        case EaseType::OutBack:
            return Out(InBack, t);
        case EaseType::InOutBack:
            return InOut(InBackWide, t);
        case EaseType::InElastic:
            return InElastic(t);
        case EaseType::OutElastic:
            return Out(InElastic, t);
        case EaseType::InOutElastic:
            return InOut(InElasticWide, t);
        case EaseType::InBounce:
            return InBounce(t);
        case EaseType::OutBounce:
            return OutBounce(t);
        case EaseType::InOutBounce:
            return InOut(InBounce, t);
        case EaseType::Flash:
            return FlashStroke(t, ease.flashCount);
    }
    // Reached only by a value outside the enum, which is treated as Linear.
    return t;
}

}  // namespace kelvaro
