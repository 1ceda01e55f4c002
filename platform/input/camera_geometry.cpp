/*
 * Converts between screen pixels and world space by way of normalised device coordinates, with the
 * two methods running the same steps in opposite directions.
 */
#include "platform/input/camera_geometry.h"

namespace kelvaro {

Ray CameraGeometry::ScreenPointToRay(glm::vec2 screenPoint) const {
    // In an 800 by 600 viewport at the origin, pixel (400, 300) maps to (0, 0) and (800, 600) to
    // (1, 1). Width and height must not be zero.
    const glm::vec2 ndc = (screenPoint - glm::vec2(viewport.x, viewport.y)) /
                              glm::vec2(viewport.width, viewport.height) * 2.0f -
                          1.0f;
    const glm::mat4 clipToWorld = glm::inverse(projection * view);
    const glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    // Unprojecting leaves a w other than 1 under perspective, so both points are divided by it
    // before they are subtracted.
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 toFar = glm::vec3(farPoint) / farPoint.w - origin;
    return {origin, glm::normalize(toFar)};
}

glm::vec3 CameraGeometry::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec4 clip = projection * view * glm::vec4(worldPoint, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec2 screen = glm::vec2(viewport.x, viewport.y) +
                             (glm::vec2(ndc) + 1.0f) * 0.5f * glm::vec2(viewport.width, viewport.height);
    return {screen, (ndc.z + 1.0f) * 0.5f};
}

}  // namespace kelvaro
