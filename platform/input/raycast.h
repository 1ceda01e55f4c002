// Casting a ray into the scene against its sphere colliders.
//
// Every enabled SphereCollider on an active object is tested; hits come back nearest first. A ray that
// starts inside a sphere does not hit that sphere (so a camera inside a collider still sees past it).
#pragma once

#include <limits>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/input/ray.h"
#include "platform/input/sphere_collider.h"

namespace kelvaro {

struct RaycastHit {
    Ref<SphereCollider> collider;
    Ref<GameObject> gameObject;  // the collider's object
    glm::vec3 point{0.0f};       // where the ray enters the sphere, world space
    float distance = 0.0f;       // from the ray's origin to point
};

std::vector<RaycastHit> Raycast(const Scene& scene, const Ray& ray,
                                float maxDistance = std::numeric_limits<float>::infinity());

// Distance along the ray to where it enters the sphere, or a negative number when it misses.
float RaySphereEntry(const Ray& ray, const glm::vec3& center, float radius);

}  // namespace kelvaro
