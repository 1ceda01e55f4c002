#include "tools/contact-sheet/sheet_framing.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::contact_sheet {

namespace {

constexpr float kTallBoxPitch = 12.0f;
constexpr float kFlatBoxPitch = 35.0f;

}  // namespace

CameraPlacement FrameBox(const render::Bounds& box, const CameraView& view, float aspect) {
    const glm::vec3 size = box.size();
    const bool tall = size.y >= std::max(size.x, size.z);
    const float yaw = glm::radians(view.yawDegrees);
    const float pitch = glm::radians(view.pitchDegrees.value_or(tall ? kTallBoxPitch : kFlatBoxPitch));
    // The avatar faces −Z, so its front is seen from −Z looking towards +Z.
    const glm::vec3 lookDirection = glm::normalize(
        glm::vec3(std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)));
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), lookDirection));
    const glm::vec3 up = glm::cross(lookDirection, right);

    const float tanHalfHeight =
        std::tan(glm::radians(view.fieldOfViewDegrees) * 0.5f) * (1.0f - 2.0f * view.margin);
    const float tanHalfWidth = tanHalfHeight * aspect;
    const glm::vec3 centre = box.center();
    // A corner at (x, y) across the view and z along it is inside when |x| <= (d + z) * tan(half width),
    // and likewise for y: each corner asks for a least distance d.
    float distance = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                              (corner & 4) ? box.max.z : box.min.z);
        const glm::vec3 offset = point - centre;
        const float along = glm::dot(offset, lookDirection);
        distance = std::max(distance, std::abs(glm::dot(offset, right)) / tanHalfWidth - along);
        distance = std::max(distance, std::abs(glm::dot(offset, up)) / tanHalfHeight - along);
    }
    return {centre - lookDirection * distance, centre};
}

}  // namespace kelvaro::contact_sheet
