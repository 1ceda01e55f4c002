// The user's switch for the automatic blink: one scene component serving all slots. It shows the current
// slot's choice on its toggle, applies the toggle to that slot's blink component, and remembers the
// choice of every slot for the run.
//
// - The toggle's change: for a slot with a blink component, enables or disables it as the toggle stands
//   and remembers that; a slot without one is left as it is, remembered state too.
// - SwitchOff (for an expression panel that writes the eye-close shape itself): only while the toggle is
//   on, turns it off, disables the current slot's blink component if there is one, and remembers "off".
// - Whenever a slot is chosen (ModelSlots::currentChanged), and when a blink is registered for the
//   current slot: shows the slot's remembered state on the toggle and applies it to the slot's component,
//   even when the toggle already showed that state, so the toggle never shows "off" over an avatar that
//   still blinks.
//
// The set-up registers each avatar's blink; a slot stays without one for an avatar without the eye-close
// shape, and reads empty once its avatar is deleted.
#pragma once

#include "app/face/auto_blink.h"
#include "app/slots/model_slots.h"
#include "app/slots/per_slot.h"
#include "app/slots/slot.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

class BlinkSwitch : public Component {
public:
    // Binds itself to the toggle's change and to slot changes; the toggle shows the current slot's state.
    BlinkSwitch(ModelSlots& slots, ui::Toggle& toggle);

    // `blink` becomes the slot's blink component; when the slot is current it gets the remembered state.
    void Register(Slot slot, AutoBlink& blink);
    void SwitchOff();

    bool IsOn(Slot slot) const { return states_[slot].on; }
    AutoBlink* BlinkOf(Slot slot) const { return states_[slot].blink.Get(); }

private:
    struct SlotState {
        Ref<AutoBlink> blink;
        bool on = true;  // a newly attached blink component is enabled, which "on" matches
    };

    void ApplyToggle();
    void ShowCurrentSlot();

    Ref<ModelSlots> slots_;
    Ref<ui::Toggle> toggle_;
    PerSlot<SlotState> states_;
};

}  // namespace kelvaro
