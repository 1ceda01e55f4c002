// A sphere that rays can hit, for taps on 3D objects (the pose editor's bone spheres).
//
// Centre and radius are in the object's local space: the centre moves with the object, and the radius
// grows with the largest axis of its world scale. Only enabled colliders on active objects are hit.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace kelvaro {

class SphereCollider : public Component {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    glm::vec3 worldCenter() const { return transform().TransformPoint(center); }
    float worldRadius() const {
        const glm::vec3 scale = glm::abs(transform().lossyScale());
        return radius * std::max({scale.x, scale.y, scale.z});
    }
};

}  // namespace kelvaro
