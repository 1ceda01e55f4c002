// Keeps the stage's camera gestures off the interface. The orbit, the AR turn and the pan read every touch;
// without this, dragging the mix slider or holding an arrow would also swing the camera.
//
// Each frame, before the camera controls run: when a press begins over an interface element, the orbit,
// the AR turn and the pan are switched off until every finger and the pointer are up again. Then the pan
// comes back on, and, if the orbit or the AR turn was on, the observation control of the mode the stage is
// in *then* (the press may have switched the mode) unless the pose menu is open (activateObservation). A
// control that was already off when the press began is left off.
//
// It must be added before the camera controls so that it sees each press first, and they are made later:
// it guards nothing until Guard gives it the controls.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

class ObservationTouchGate : public Component {
public:
    struct GuardedControls {
        Ref<Component> orbit;
        Ref<Component> arTurn;
        Ref<Component> pan;
        std::function<void()> activateObservation;
    };

    ObservationTouchGate(const Input& input, const ui::EventSystem& events)
        : input_(input), events_(events) {}

    void Guard(const GuardedControls& controls);

protected:
    void Update() override;

private:
    bool PressBeganOverInterface() const;
    bool AllReleased() const;
    void Hold();
    void Release();

    const Input& input_;
    const ui::EventSystem& events_;
    bool guarding_ = false;
    GuardedControls controls_;
    bool holding_ = false;
    bool holdsObservation_ = false;
    bool holdsPan_ = false;
};

}  // namespace kelvaro
