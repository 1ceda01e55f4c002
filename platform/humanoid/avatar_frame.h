// The avatar frame that the muscle model works in, and the mirror between it and the root's space.
//
// Our scene is right-handed (glTF's). The muscle model and stored poses use a left-handed frame with
// x towards the avatar's right, y up and z towards where it faces. One mirror of one axis of the root's
// space takes one to the other: the z axis for an avatar that faces −Z (VRM 0.x), the x axis for one that
// faces +Z (VRM 1.0, most glTF). The mirror is its own inverse; it maps rotations to rotations.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kelvaro {

// Which way the avatar looks in its root's space when it stands in its rest pose.
enum class AvatarFacing {
    NegativeZ = 0,  // VRM 0.x
    PositiveZ,      // VRM 1.0 and most glTF models
};

class AvatarFrameMirror {
public:
    explicit AvatarFrameMirror(AvatarFacing facing = AvatarFacing::NegativeZ)
        : axis_(facing == AvatarFacing::NegativeZ ? 2 : 0) {}

    glm::vec3 Apply(glm::vec3 v) const {
        v[axis_] = -v[axis_];
        return v;
    }
    // A rotation seen in the mirror: the component along the mirrored axis stays, the other two flip.
    glm::quat Apply(glm::quat q) const {
        const glm::vec3 flipped = -glm::vec3(q.x, q.y, q.z);
        glm::quat mirrored(q.w, flipped.x, flipped.y, flipped.z);
        mirrored[axis_] = q[axis_];
        return mirrored;
    }

private:
    int axis_;
};

}  // namespace kelvaro
