/*
 * Works as a latch with two states, driven once per frame by Update: a press over the interface
 * takes hold of both camera controls, and nothing is given back until all input is up. Hold notes
 * for each control whether it was on, and Release reads those notes to decide what to switch on
 * again.
 */
#include "app/scene/observation_touch_gate.h"

namespace kelvaro {

void ObservationTouchGate::Update() {
    if (input == nullptr || events == nullptr) return;
    if (!holding_ && PressBeganOverInterface()) {
        holding_ = true;
        Hold(orbit, holdsOrbit_);
        Hold(pan, holdsPan_);
    } else if (holding_ && AllReleased()) {
        Release();
    }
}

bool ObservationTouchGate::PressBeganOverInterface() const {
    if (input->pointer().pressedThisFrame && events->IsPointerOverUI()) return true;
    for (int i = 0; i < input->touchCount(); ++i) {
        const Touch& touch = input->GetTouch(i);
        // Just the first frame of a touch counts, so a finger that starts on the stage and slides
        // onto the interface does not stop the gesture.
        if (touch.phase == TouchPhase::Began && events->IsPointerOverUI(touch.fingerId)) return true;
    }
    return false;
}

bool ObservationTouchGate::AllReleased() const {
    // A finger that lifted this frame is still listed, with its last phase.
    for (int i = 0; i < input->touchCount(); ++i) {
        const TouchPhase phase = input->GetTouch(i).phase;
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return false;
    }
    return !input->pointer().held;
}

void ObservationTouchGate::Hold(const Ref<Component>& control, bool& heldFlag) {
    heldFlag = control && control->enabled();
    if (heldFlag) control->SetEnabled(false);
}

void ObservationTouchGate::Release() {
    holding_ = false;
    // With the pose menu open the orbit's note is cleared without switching it on; turning it back
    // on is then up to the posing component.
    const bool menuOpen = posing && posing->pose_button != POSE_BUTTON_TYPE::NONE;
    if (holdsOrbit_ && orbit && !menuOpen) orbit->SetEnabled(true);
    if (holdsPan_ && pan) pan->SetEnabled(true);
    holdsOrbit_ = holdsPan_ = false;
}

}  // namespace kelvaro
