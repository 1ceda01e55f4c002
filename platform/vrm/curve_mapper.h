// Maps the size of a gaze angle onto an eye turn (degrees) or a blend weight: the angle is clamped to
// inputRange degrees and scaled so that inputRange gives outputMaximum. Linear, as current VRM
// loaders map it; the curve keys a VRM 0.x file may also store are not used.
#pragma once

#include <algorithm>

namespace kelvaro::vrm {

struct CurveMapper {
    float inputRange = 90.0f;
    float outputMaximum = 10.0f;

    float Map(float degrees) const {
        const float range = std::max(inputRange, 0.001f);
        return std::clamp(degrees, 0.0f, range) / range * outputMaximum;
    }
};

}  // namespace kelvaro::vrm
