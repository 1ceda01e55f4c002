/*
 * Measures where a ray enters a sphere and gathers such entries over the colliders under each
 * scene root. A negative distance means no hit, and the collecting loop relies on that sign to
 * drop misses.
 */
#include "platform/input/raycast.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

float RaySphereEntry(const Ray& ray, const glm::vec3& center, float radius) {
    const glm::vec3 toCenter = center - ray.origin;
    const float squaredRadius = radius * radius;
    if (glm::dot(toCenter, toCenter) <= squaredRadius) return -1.0f;  // starts inside
    // The direction must have unit length, or this projection is not a distance.
    const float along = glm::dot(toCenter, ray.direction);
    if (along < 0.0f) return -1.0f;  // behind the origin
    const float squaredMiss = glm::dot(toCenter, toCenter) - along * along;
    if (squaredMiss > squaredRadius) return -1.0f;
    // For a centre at (3, 0, 12) from the origin, direction +Z and radius 5: along is 12, the
    // squared miss 153 - 144 = 9, and the entry 12 - sqrt(25 - 9) = 8.
    return along - std::sqrt(squaredRadius - squaredMiss);
}

std::vector<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        for (SphereCollider* collider : scene.root(i).GetComponentsInChildren<SphereCollider>()) {
            if (!collider->enabled()) continue;
            const float distance = RaySphereEntry(ray, collider->worldCenter(), collider->worldRadius());
            if (distance < 0.0f || distance > maxDistance) continue;
            hits.push_back({collider, &collider->gameObject(), ray.GetPoint(distance), distance});
        }
    }
    // Stable, so hits at equal distances stay in the order they were visited.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace kelvaro
