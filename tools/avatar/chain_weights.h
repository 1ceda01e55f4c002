// Skin weights along a chain of bones (a limb, the spine, a finger, a hair lock): each bone owns the
// stretch from its joint to the next one, and around every joint the weight passes smoothly from the
// bone before to the bone after, so the surface bends without creasing.
#pragma once

#include <span>

#include "tools/avatar/bone_influences.h"

namespace kelvaro::avatar {

struct ChainJoint {
    int bone;     // the bone that starts at this joint
    float at;     // the joint's position along the chain (any unit, increasing)
    float blend;  // half the width of the hand-over around the joint
};

// The mix at position `s` along the chain; the first bone also owns everything before its joint, the
// last everything after. The result may be extended before calling Result().
InfluenceMix ChainWeights(std::span<const ChainJoint> joints, float s);

}  // namespace kelvaro::avatar
