#include "platform/ar/xr_frame_report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kelvaro::ar {
namespace {

constexpr std::size_t kPoseFloats = 7;

// Reads floats in order; once the data runs out every read fails and stays failed.
class Reader {
public:
    explicit Reader(std::span<const float> data) : data_(data) {}

    bool Has(std::size_t count) const { return !failed_ && data_.size() - next_ >= count; }
    float Next() {
        if (!Has(1)) {
            failed_ = true;
            return 0.0f;
        }
        return data_[next_++];
    }
    std::optional<XrPose> Pose() {
        if (!Has(kPoseFloats)) {
            failed_ = true;
            return std::nullopt;
        }
        XrPose pose;
        pose.position = {Next(), Next(), Next()};
        const float x = Next(), y = Next(), z = Next(), w = Next();
        const glm::quat rotation(w, x, y, z);
        const float length = glm::length(rotation);
        pose.orientation =
            std::isfinite(length) && length > 1e-6f ? rotation / length : glm::quat(1, 0, 0, 0);
        return pose;
    }
    bool failed() const { return failed_; }

private:
    std::span<const float> data_;
    std::size_t next_ = 0;
    bool failed_ = false;
};

}  // namespace

XrFrameReport UnpackXrFrame(std::span<const float> packed) {
    XrFrameReport report;
    Reader reader(packed);
    const bool tracked = reader.Next() != 0.0f;
    std::optional<XrPose> viewer = reader.Pose();
    if (tracked) report.viewer = viewer;
    const bool hit = reader.Next() != 0.0f;
    std::optional<XrPose> hitPose = reader.Pose();
    if (hit) report.hit = hitPose;
    if (reader.failed()) return report;

    const int planeCount = static_cast<int>(reader.Next());
    for (int i = 0; i < planeCount && !reader.failed(); ++i) {
        XrPlaneReport plane;
        plane.id = static_cast<int>(reader.Next());
        plane.horizontal = reader.Next() != 0.0f;
        const std::optional<XrPose> pose = reader.Pose();
        const int points = static_cast<int>(reader.Next());
        if (reader.failed() || points < 0 || !reader.Has(std::size_t(points) * 2)) break;
        plane.pose = *pose;
        for (int p = 0; p < points; ++p) {
            const float x = reader.Next();  // in order: a call's arguments are read in any order
            plane.outline.emplace_back(x, reader.Next());
        }
        report.planes.push_back(std::move(plane));
    }
    return report;
}

CameraFrame CameraOfViewer(const XrPose& viewer) {
    // A half turn about +Y makes the viewer's −Z the camera's +Z and keeps +Y up.
    const glm::quat halfTurn(0.0f, 0.0f, 1.0f, 0.0f);
    return CameraFrame{viewer.position, viewer.orientation * halfTurn, nullptr};
}

std::optional<DetectedPlane> RectangleOfPlane(const XrPlaneReport& plane) {
    const bool facesUp = (plane.pose.orientation * glm::vec3(0.0f, 1.0f, 0.0f)).y > 0.0f;
    if (!plane.horizontal || !facesUp || plane.outline.empty()) return std::nullopt;
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (const glm::vec2& point : plane.outline) {
        const glm::vec3 world =
            plane.pose.position + plane.pose.orientation * glm::vec3(point.x, 0.0f, point.y);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    DetectedPlane rectangle;
    rectangle.id = plane.id;
    rectangle.center = {(low.x + high.x) * 0.5f, plane.pose.position.y, (low.z + high.z) * 0.5f};
    rectangle.size = {high.x - low.x, high.z - low.z};
    return rectangle;
}

}  // namespace kelvaro::ar
