#include "app/scene/observation_touch_gate.h"

namespace kelvaro {

void ObservationTouchGate::Guard(const GuardedControls& controls) {
    orbit_ = RequireRef(controls.orbit, "the orbit control");
    pan_ = RequireRef(controls.pan, "the pan control");
    posing_ = RequireRef(controls.posing, "the posing component");
    guarding_ = true;
}

void ObservationTouchGate::Update() {
    if (!guarding_) return;
    if (!holding_ && PressBeganOverInterface()) {
        holding_ = true;
        Hold(orbit_, holdsOrbit_);
        Hold(pan_, holdsPan_);
    } else if (holding_ && AllReleased()) {
        Release();
    }
}

bool ObservationTouchGate::PressBeganOverInterface() const {
    if (input_.pointer().pressedThisFrame && events_.IsPointerOverUI()) return true;
    for (int i = 0; i < input_.touchCount(); ++i) {
        const Touch& touch = input_.GetTouch(i);
        if (touch.phase == TouchPhase::Began && events_.IsPointerOverUI(touch.fingerId)) return true;
    }
    return false;
}

bool ObservationTouchGate::AllReleased() const {
    // A finger that lifted this frame is still listed, with its last phase.
    for (int i = 0; i < input_.touchCount(); ++i) {
        const TouchPhase phase = input_.GetTouch(i).phase;
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return false;
    }
    return !input_.pointer().held;
}

void ObservationTouchGate::Hold(const Ref<Component>& control, bool& heldFlag) {
    heldFlag = control->enabled();
    if (heldFlag) control->SetEnabled(false);
}

void ObservationTouchGate::Release() {
    holding_ = false;
    const bool menuOpen = posing_->openSide() != PoseMenuSide::None;
    if (holdsOrbit_ && !menuOpen) orbit_->SetEnabled(true);
    if (holdsPan_) pan_->SetEnabled(true);
    holdsOrbit_ = holdsPan_ = false;
}

}  // namespace kelvaro
