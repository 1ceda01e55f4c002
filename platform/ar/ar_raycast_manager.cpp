#include "platform/ar/ar_raycast_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/input/camera_geometry.h"

namespace kelvaro::ar {

ArRaycastManager::ArRaycastManager(const ArPlaneManager& planes, const render::Camera& camera)
    : planes_(planes), camera_(camera) {}

bool ArRaycastManager::Raycast(glm::vec2 screenPoint, std::vector<ArRaycastHit>& hits) {
    hits.clear();
    const CameraGeometry geometry{camera_->ViewMatrix(),
                                  camera_->ProjectionMatrix(screenSize_.x / screenSize_.y),
                                  Viewport{0.0f, 0.0f, screenSize_.x, screenSize_.y}};
    const Ray ray = geometry.ScreenPointToRay(screenPoint);
    for (const TrackedPlane& tracked : planes_->trackables()) {
        const DetectedPlane& plane = tracked.plane;
        if (std::abs(ray.direction.y) < 1e-6f) continue;
        const float distance = (plane.center.y - ray.origin.y) / ray.direction.y;
        if (distance < 0.0f) continue;
        const glm::vec3 point = ray.GetPoint(distance);
        if (std::abs(point.x - plane.center.x) > plane.size.x * 0.5f ||
            std::abs(point.z - plane.center.z) > plane.size.y * 0.5f) {
            continue;
        }
        hits.push_back({{point.x, plane.center.y, point.z}, distance});
    }
    std::sort(hits.begin(), hits.end(),
              [](const ArRaycastHit& a, const ArRaycastHit& b) { return a.distance < b.distance; });
    return !hits.empty();
}

}  // namespace kelvaro::ar
