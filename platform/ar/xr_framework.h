// The AR framework over a browser's WebXR: availability is whether the browser offers 'immersive-ar', the
// session asks for 'hit-test' and, where the browser has it, 'plane-detection'. What the browser reports
// comes in through an XrDevice (web/web_xr_device.h talks to the page; tests give a scripted one).
//
// - CheckAvailability asks the device once and reports CheckingAvailability until the answer, then Ready
//   or Unsupported (a browser without WebXR answers at once).
// - SetRunning(true) asks for a session and reports SessionInitializing until the first frame with a
//   tracked viewer, then SessionTracking (SessionInitializing again while tracking is lost).
//   SetRunning(false) ends the session and reports Ready; the planes found stay. A session the browser ends,
//   or could not start, reports Ready too.
// - While plane detection is Horizontal, the planes are the session's horizontal ones; where the browser
//   grants no plane detection, hits on upward-facing surfaces straight ahead of the viewer build floor
//   planes instead: a hit within kSameFloorHeight of a floor's height widens that floor to cover it (at
//   least kFloorSide square around the first hit), another one starts a new floor.
// - Reset forgets the planes; a running session tracks from its next frame again.
// The camera shows no picture: the browser draws the device camera's picture behind the page itself.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ar/ar_framework.h"
#include "platform/ar/xr_frame_report.h"

namespace kelvaro::ar {

inline constexpr float kSameFloorHeight = 0.05f;  // metres
inline constexpr float kFloorSide = 1.0f;         // metres

enum class XrSessionEvent { Started, StartedWithPlanes, Failed, Ended };

// The browser's side. Answers arrive in later polls, never during a call.
class XrDevice {
public:
    virtual ~XrDevice() = default;
    virtual void QuerySupport() = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;

    // The support answer once it is in (true: 'immersive-ar' is offered).
    virtual std::optional<bool> support() const = 0;
    // The session's events since the last call, in order.
    virtual std::vector<XrSessionEvent> TakeSessionEvents() = 0;
    // The latest frame since the last call, if a new one came.
    virtual std::optional<XrFrameReport> TakeFrame() = 0;
};

class XrFramework final : public ArFramework {
public:
    explicit XrFramework(std::unique_ptr<XrDevice> device);

    ArSessionState state() const override { return state_; }
    ArSessionState CheckAvailability() override;

    void SetRunning(bool running) override;
    void Reset() override;
    void Track() override;

    void SetPlaneDetection(PlaneDetection detection) override { detection_ = detection; }
    CameraFrame camera() const override { return camera_; }
    std::vector<DetectedPlane> planes() const override { return planes_; }

private:
    void HandleSessionEvents();
    void FollowPlanes(const XrFrameReport& frame);
    void AddFloorHit(const XrPose& hit);

    std::unique_ptr<XrDevice> device_;
    ArSessionState state_ = ArSessionState::None;
    bool asked_ = false;
    bool running_ = false;        // a session is asked for or live
    bool planesGranted_ = false;  // the live session detects planes itself
    PlaneDetection detection_ = PlaneDetection::None;
    CameraFrame camera_;
    std::vector<DetectedPlane> planes_;
    int nextFloorId_ = 1;
};

}  // namespace kelvaro::ar
