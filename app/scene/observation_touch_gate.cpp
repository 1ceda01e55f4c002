#include "app/scene/observation_touch_gate.h"

namespace kelvaro {

void ObservationTouchGate::Guard(const GuardedControls& controls) {
    controls_ = controls;
    RequireRef(controls_.orbit, "the orbit control");
    RequireRef(controls_.arTurn, "the AR turn control");
    RequireRef(controls_.pan, "the pan control");
    KELVARO_CHECK(controls_.activateObservation, "the gate needs the observation switch");
    guarding_ = true;
}

void ObservationTouchGate::Update() {
    if (!guarding_) return;
    if (!holding_ && PressBeganOverInterface()) {
        Hold();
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

void ObservationTouchGate::Hold() {
    holding_ = true;
    holdsObservation_ = controls_.orbit->enabled() || controls_.arTurn->enabled();
    controls_.orbit->SetEnabled(false);
    controls_.arTurn->SetEnabled(false);
    holdsPan_ = controls_.pan->enabled();
    controls_.pan->SetEnabled(false);
}

void ObservationTouchGate::Release() {
    holding_ = false;
    if (holdsObservation_) controls_.activateObservation();
    if (holdsPan_) controls_.pan->SetEnabled(true);
    holdsObservation_ = holdsPan_ = false;
}

}  // namespace kelvaro
