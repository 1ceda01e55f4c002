// The three operations on the detected floor planes that the interface offers in AR mode.
//
//   ResetPlanes  resets the AR session: its tracking and every detected plane are discarded;
//   HidePlanes   turns plane detection off, then hides the visual of every detected plane;
//   ShowPlanes   shows the visual of every detected plane, then asks for horizontal planes only.
// HidePlanes then ShowPlanes shows the planes found before and resumes finding horizontal ones.
// planesShown() tells which of the two came last (shown until HidePlanes), for a control that switches.
#pragma once

#include "platform/ar/ar_plane_manager.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class ArPlaneControls : public Component {
public:
    ArPlaneControls(ar::ArSession& session, ar::ArPlaneManager& planes)
        : session_(session), planes_(planes) {}

    void ResetPlanes() { session_->Reset(); }
    void HidePlanes();
    void ShowPlanes();
    bool planesShown() const { return planes_->requestedDetectionMode() != ar::PlaneDetection::None; }

private:
    void ShowVisuals(bool shown) const;

    Ref<ar::ArSession> session_;
    Ref<ar::ArPlaneManager> planes_;
};

}  // namespace kelvaro
