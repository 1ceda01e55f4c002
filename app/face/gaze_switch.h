// The per-slot gaze switch: a toggle turns the current slot's gaze component on or off, and every slot
// remembers its own state, which the toggle shows again whenever that slot becomes current.
//
// - The toggle's change: the current slot's gaze component follows the toggle, the slot remembers the
//   state, and the two gaze-offset rows of an expression panel (optional) are shown exactly while it is on.
// - Whenever a slot is chosen (ModelSlots::currentChanged): the toggle shows the slot's remembered state
//   without notifying, then that state is applied, even when the toggle already showed it, so the slot's
//   gaze component never disagrees with what the toggle shows.
// - Register (the set-up, for a new avatar whose gaze it has switched off): the slot's gaze component and
//   a remembered "off"; when the slot is current the toggle shows it at once.
//
// A slot without a gaze component (none registered, or its avatar deleted) turns no avatar's gaze; the
// toggle, the remembered state and the rows change all the same. The gaze offsets live on the gaze
// components and keep their values while the gaze is off. Nothing is stored between runs.
#pragma once

#include "app/slots/model_slots.h"
#include "app/slots/per_slot.h"
#include "app/slots/slot.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle.h"
#include "platform/vrm/vrm_look_at_head.h"

namespace kelvaro {

class GazeSwitch : public Component {
public:
    // Binds itself to the toggle's change and to slot changes; the toggle shows the current slot's state.
    GazeSwitch(ModelSlots& slots, ui::Toggle& toggle, OptionalRef<GameObject> offsetRows = {});

    void Register(Slot slot, vrm::VrmLookAtHead& gaze);

    bool IsOn(Slot slot) const { return states_[slot].on; }
    vrm::VrmLookAtHead* GazeOf(Slot slot) const { return states_[slot].gaze.Get(); }

private:
    struct SlotState {
        Ref<vrm::VrmLookAtHead> gaze;
        bool on = false;  // newly loaded avatars' gaze starts off
    };

    void ApplyToggle();
    void ShowCurrentSlot();

    Ref<ModelSlots> slots_;
    Ref<ui::Toggle> toggle_;
    OptionalRef<GameObject> offsetRows_;
    PerSlot<SlotState> states_;
};

}  // namespace kelvaro
