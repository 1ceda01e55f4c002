#include "app/stage/ar_plane_controls.h"

namespace kelvaro {

void ArPlaneControls::HidePlanes() {
    planes_->SetRequestedDetectionMode(ar::PlaneDetection::None);
    ShowVisuals(false);
}

void ArPlaneControls::ShowPlanes() {
    ShowVisuals(true);
    planes_->SetRequestedDetectionMode(ar::PlaneDetection::Horizontal);
}

void ArPlaneControls::ShowVisuals(bool shown) const {
    for (const ar::TrackedPlane& plane : planes_->trackables()) {
        if (GameObject* visual = plane.visual.Get()) visual->SetActive(shown);
    }
}

}  // namespace kelvaro
