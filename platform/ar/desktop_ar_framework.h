// The AR framework of a desktop computer, which has none: the availability check answers Unsupported in
// its first frame, and the session never runs, tracks or finds a plane.
#pragma once

#include "platform/ar/ar_framework.h"

namespace kelvaro::ar {

class DesktopArFramework final : public ArFramework {
public:
    ArSessionState state() const override { return state_; }
    ArSessionState CheckAvailability() override;

    void SetRunning(bool) override {}
    void Reset() override {}
    void Track() override {}

    void SetPlaneDetection(PlaneDetection) override {}
    CameraFrame camera() const override { return {}; }
    std::vector<DetectedPlane> planes() const override { return {}; }

private:
    ArSessionState state_ = ArSessionState::None;
};

}  // namespace kelvaro::ar
