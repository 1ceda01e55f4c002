// A placement that keeps shapes: a position, a rotation and one uniform scale, as bones have.
// a * b places b inside a (b first, then a), like parent * child in a transform hierarchy.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kelvaro {

struct BonePlacement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float scale = 1.0f;

    glm::vec3 TransformPoint(const glm::vec3& point) const { return position + rotation * (point * scale); }

    BonePlacement Inverse() const {
        const glm::quat inverseRotation = glm::conjugate(rotation);
        return {inverseRotation * (-position / scale), inverseRotation, 1.0f / scale};
    }

    friend BonePlacement operator*(const BonePlacement& parent, const BonePlacement& child) {
        return {parent.TransformPoint(child.position), parent.rotation * child.rotation,
                parent.scale * child.scale};
    }
};

}  // namespace kelvaro
