/*
 * Evaluates a curve by finding the segment around t and blending its end values and slopes;
 * SmoothStep is a separate ramp that keeps no state. Keys are used in the order given, without
 * sorting.
 */
#include "tools/avatar/profile_curve.h"

#include <algorithm>
#include <cassert>

namespace kelvaro::avatar {

ProfileCurve::ProfileCurve(std::initializer_list<Key> keys) : keys_(keys) {
    assert(keys_.size() >= 2);
}

float ProfileCurve::operator()(float t) const {
    if (t <= keys_.front().t) return keys_.front().value;
    if (t >= keys_.back().t) return keys_.back().value;
    // The early returns leave t strictly between the first and last key, so the search stops
    // before running off the end.
    size_t i = 0;
    while (keys_[i + 1].t < t) ++i;
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    const float span = b.t - a.t;
    // Catmull-Rom slopes in value per unit t; the end keys get one-sided slopes.
    const auto slope = [&](size_t k) {
        const Key& before = keys_[k == 0 ? 0 : k - 1];
        const Key& after = keys_[std::min(k + 1, keys_.size() - 1)];
        return (after.value - before.value) / (after.t - before.t);
    };
    // The Hermite blend works on s from 0 to 1, so slopes per unit t are scaled by the segment's
    // length.
    const float m0 = slope(i) * span;
    const float m1 = slope(i + 1) * span;
    const float s = (t - a.t) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * m1;
}

float SmoothStep(float edge0, float edge1, float x) {
    // The edges must differ. For a falling step with edges 1 and 0, x = 0.25 gives s = 0.75 and a
    // result of about 0.84.
    const float s = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return s * s * (3.0f - 2.0f * s);
}

}  // namespace kelvaro::avatar
