// Keeps the stage's camera gestures off the interface. The orbit, zoom and pan read every touch; without
// this, dragging the mix slider or holding an arrow would also swing the camera.
//
// Each frame, before the camera controls run: when a press begins over an interface element, the orbit
// and the pan are switched off until every finger and the pointer are up again. Then the pan comes back
// on, and the orbit too unless the pose menu is open (the posing component keeps it off meanwhile). A
// control that was already off when the press began is left off.
//
// It must be added before the camera controls so that it sees each press first, and they are made later:
// it guards nothing until Guard gives it the controls.
#pragma once

#include "app/posing/pose_library.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

class ObservationTouchGate : public Component {
public:
    struct GuardedControls {
        Ref<Component> orbit;
        Ref<Component> pan;
        Ref<PoseLibrary> posing;
    };

    ObservationTouchGate(const Input& input, const ui::EventSystem& events)
        : input_(input), events_(events) {}

    void Guard(const GuardedControls& controls);

protected:
    void Update() override;

private:
    bool PressBeganOverInterface() const;
    bool AllReleased() const;
    void Hold(const Ref<Component>& control, bool& heldFlag);
    void Release();

    const Input& input_;
    const ui::EventSystem& events_;
    bool guarding_ = false;
    Ref<Component> orbit_;
    Ref<Component> pan_;
    Ref<PoseLibrary> posing_;
    bool holding_ = false;
    bool holdsOrbit_ = false;
    bool holdsPan_ = false;
};

}  // namespace kelvaro
