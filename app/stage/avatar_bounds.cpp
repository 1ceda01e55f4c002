#include "app/stage/avatar_bounds.h"

#include <algorithm>
#include <limits>

#include "platform/input/camera_geometry.h"
#include "platform/render/mesh_renderer.h"

namespace kelvaro {

render::Bounds AvatarBounds(const GameObject& avatar) {
    render::Bounds box;
    for (const render::Renderer* renderer : avatar.GetComponentsInChildren<render::Renderer>()) {
        box.Encapsulate(render::CurrentWorldBounds(*renderer));
    }
    return box;
}

bool IsScreenPointOverAvatar(const render::Camera& camera, glm::vec2 screenSize, const GameObject& avatar,
                             glm::vec2 screenPoint) {
    const render::Bounds box = AvatarBounds(avatar);
    if (box.empty || screenSize.x <= 0.0f || screenSize.y <= 0.0f) return false;
    const CameraGeometry geometry{camera.ViewMatrix(), camera.ProjectionMatrix(screenSize.x / screenSize.y),
                                  Viewport{0.0f, 0.0f, screenSize.x, screenSize.y}};
    const Ray ray = geometry.ScreenPointToRay(screenPoint);
    // The slab test: the ray's stretch inside each pair of faces, overlapped.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float direction = ray.direction[axis];
        const float origin = ray.origin[axis];
        if (direction == 0.0f) {
            if (origin < box.min[axis] || origin > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - origin) / direction;
        float far = (box.max[axis] - origin) / direction;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

}  // namespace kelvaro
