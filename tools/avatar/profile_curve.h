// A smooth curve through (t, value) keys: cubic Hermite with Catmull-Rom slopes, flat outside the keys.
// Body and hair shapes are written as such keys (e.g. a limb's radius along its length).
#pragma once

#include <initializer_list>
#include <vector>

namespace kelvaro::avatar {

class ProfileCurve {
public:
    struct Key {
        float t;
        float value;
    };
    // Keys in increasing t.
    ProfileCurve(std::initializer_list<Key> keys);
    float operator()(float t) const;

private:
    std::vector<Key> keys_;
};

// 0 below `edge0`, 1 above `edge1`, smooth in between (edge0 may exceed edge1 for a falling step).
float SmoothStep(float edge0, float edge1, float x);

}  // namespace kelvaro::avatar
