#include "tools/avatar/chain_weights.h"

#include <cassert>

#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar {

InfluenceMix ChainWeights(std::span<const ChainJoint> joints, float s) {
    assert(!joints.empty());
    // Share of the bone after joint k, rising from 0 to 1 across the joint.
    const auto after = [&](size_t k) {
        return SmoothStep(joints[k].at - joints[k].blend, joints[k].at + joints[k].blend, s);
    };
    InfluenceMix mix(joints.front().bone);
    for (size_t k = 0; k < joints.size(); ++k) {
        const float from = k == 0 ? 1.0f : after(k);
        const float until = k + 1 < joints.size() ? 1.0f - after(k + 1) : 1.0f;
        mix.Add(joints[k].bone, from * until);
    }
    return mix;
}

}  // namespace kelvaro::avatar
