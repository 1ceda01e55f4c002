// Keeps the stage's camera gestures off the interface. The orbit, zoom and pan read every touch; without
// this, dragging the mix slider or holding an arrow would also swing the camera.
//
// Each frame, before the camera controls run: when a press begins over an interface element, the orbit
// and the pan are switched off until every finger and the pointer are up again. Then the pan comes back
// on, and the orbit too unless the pose menu is open (the posing component keeps it off meanwhile). A
// control that was already off when the press began is left off.
#pragma once

#include "app/posing/change_animation_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

class ObservationTouchGate : public Component {
public:
    Ref<Component> orbit;
    Ref<Component> pan;
    Ref<ChangeAnimationClip> posing;
    const Input* input = nullptr;
    const ui::EventSystem* events = nullptr;

protected:
    void Update() override;

private:
    bool PressBeganOverInterface() const;
    bool AllReleased() const;
    void Hold(const Ref<Component>& control, bool& heldFlag);
    void Release();

    bool holding_ = false;
    bool holdsOrbit_ = false;
    bool holdsPan_ = false;
};

}  // namespace kelvaro
