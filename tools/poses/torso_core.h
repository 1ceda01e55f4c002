// The core of an avatar's torso, measured on its rest surface, for telling whether a hand, forearm or
// foot has gone into the body.
//
// The torso is cut into four segments (hips, spine, chest, upper chest), each from its bone's joint up
// to the next one's (the hips from the thigh joints: below them hangs the skirt), and each segment into
// slices 2 cm high. A slice's cross-section is an ellipse around the segment's joint that reaches as
// far sideways, forwards and backwards as most of the slice's surface does (the 90th percentile of the
// distances). A point of a posed avatar is carried back into each segment's rest frame; its depth is
// the ellipse radius of the slice at its height: 1 on the measured outline, less inside. Points above
// or below every slice are not in the torso.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "tools/poses/posed_avatar.h"

namespace kelvaro::poses {

class TorsoCore {
public:
    explicit TorsoCore(const PosedAvatar& avatar);

    // The ellipse radius of a point of the avatar's current pose (scene space) in the slice that holds
    // it, the smallest where segments meet; none outside the torso.
    std::optional<float> Depth(const PosedAvatar& avatar, const glm::vec3& point) const;

private:
    struct Slice {
        float halfWidth = 0.0f;
        float front = 0.0f;
        float back = 0.0f;
    };
    struct Segment {
        HumanBodyBones bone;
        glm::vec3 restJoint;
        float bottom = 0.0f;  // rest height of the first slice's lower edge
        std::vector<Slice> slices;
    };
    std::array<Segment, 4> segments_;
};

}  // namespace kelvaro::poses
