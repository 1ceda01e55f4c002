#include "platform/ar/xr_framework.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/check.h"

namespace kelvaro::ar {
namespace {

// cos 15°: a surface whose normal leans less than this from +Y counts as a floor.
constexpr float kMinUpwardNormal = 0.966f;

}  // namespace

XrFramework::XrFramework(std::unique_ptr<XrDevice> device) : device_(std::move(device)) {
    KELVARO_CHECK(device_ != nullptr, "the WebXR framework needs a device");
}

ArSessionState XrFramework::CheckAvailability() {
    if (state_ != ArSessionState::None && state_ != ArSessionState::CheckingAvailability) return state_;
    if (!asked_) {
        asked_ = true;
        device_->QuerySupport();
    }
    const std::optional<bool> supported = device_->support();
    state_ = !supported   ? ArSessionState::CheckingAvailability
             : *supported ? ArSessionState::Ready
                          : ArSessionState::Unsupported;
    return state_;
}

void XrFramework::SetRunning(bool running) {
    HandleSessionEvents();
    if (running == running_ || state_ < ArSessionState::Ready) return;
    running_ = running;
    if (running) {
        planesGranted_ = false;
        state_ = ArSessionState::SessionInitializing;
        device_->StartSession();
    } else {
        state_ = ArSessionState::Ready;
        device_->EndSession();
    }
}

void XrFramework::Reset() {
    planes_.clear();
    if (running_) state_ = ArSessionState::SessionInitializing;
}

void XrFramework::Track() {
    HandleSessionEvents();
    std::optional<XrFrameReport> frame = device_->TakeFrame();
    if (!running_ || !frame) return;
    if (!frame->viewer) {
        state_ = ArSessionState::SessionInitializing;
        return;
    }
    state_ = ArSessionState::SessionTracking;
    camera_ = CameraOfViewer(*frame->viewer);
    if (detection_ == PlaneDetection::Horizontal) FollowPlanes(*frame);
}

void XrFramework::HandleSessionEvents() {
    for (const XrSessionEvent event : device_->TakeSessionEvents()) {
        switch (event) {
            case XrSessionEvent::Started:
            case XrSessionEvent::StartedWithPlanes:
                planesGranted_ = event == XrSessionEvent::StartedWithPlanes;
                break;
            case XrSessionEvent::Failed:
            case XrSessionEvent::Ended:
                if (running_) state_ = ArSessionState::Ready;
                running_ = false;
                break;
        }
    }
}

void XrFramework::FollowPlanes(const XrFrameReport& frame) {
    if (!planesGranted_) {
        if (frame.hit) AddFloorHit(*frame.hit);
        return;
    }
    // The session reports every plane it tracks in each frame: the list is the session's.
    planes_.clear();
    for (const XrPlaneReport& plane : frame.planes) {
        if (std::optional<DetectedPlane> rectangle = RectangleOfPlane(plane)) planes_.push_back(*rectangle);
    }
}

void XrFramework::AddFloorHit(const XrPose& hit) {
    const glm::vec3 normal = hit.orientation * glm::vec3(0.0f, 1.0f, 0.0f);
    if (normal.y < kMinUpwardNormal) return;
    const glm::vec3 point = hit.position;
    for (DetectedPlane& floor : planes_) {
        if (std::abs(floor.center.y - point.y) > kSameFloorHeight) continue;
        const glm::vec2 half = floor.size * 0.5f;
        const glm::vec2 low = glm::min(glm::vec2(floor.center.x, floor.center.z) - half, {point.x, point.z});
        const glm::vec2 high = glm::max(glm::vec2(floor.center.x, floor.center.z) + half, {point.x, point.z});
        floor.center = {(low.x + high.x) * 0.5f, floor.center.y, (low.y + high.y) * 0.5f};
        floor.size = high - low;
        return;
    }
    planes_.push_back(DetectedPlane{nextFloorId_++, point, glm::vec2(kFloorSide)});
}

}  // namespace kelvaro::ar
