// The user's switch for the automatic blink: one scene component serving all slots. It shows the current
// slot's choice on `autoBlinkToggle`, applies the toggle to that slot's blink component, and remembers the
// choice of every slot in `isAutoBlinkOn` for the run.
//
// - ChangeAutoBlink (bound to the toggle's change): for a slot with a blink component, enables or disables
//   it as the toggle stands and remembers that; a slot without one is left as it is, remembered state too.
// - OffAutoBlink (called by the expression panel before it writes the eye-close shape itself): only while
//   the toggle is on, turns it off, disables the current slot's blink component if there is one, and
//   remembers "off" for the slot.
// - UpdateAutoBlink (slot change, panel opening): shows the slot's remembered state on the toggle and
//   applies it to the slot's component, even when the toggle already showed that state, so the toggle
//   never shows "off" over an avatar that still blinks.
//
// The set-up fills `eye_Close_cs_array`; an entry stays empty for an avatar without the eye-close shape
// and reads empty once its avatar is deleted. Operations without a slot manager or a toggle do nothing
// but log.
#pragma once

#include <array>

#include "app/face/eye_close_cs.h"
#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

class VRoidEyeCloseSwitcher_cs : public Component {
public:
    std::array<Ref<Eye_Close_cs>, kSlotCount> eye_Close_cs_array;
    Ref<ModelSlots> _modelNumberManager;
    Ref<ui::Toggle> autoBlinkToggle;
    // A newly attached blink component is enabled, which "on" matches.
    std::array<bool, kSlotCount> isAutoBlinkOn{true, true, true, true, true};

    void ChangeAutoBlink();
    void OffAutoBlink();
    void UpdateAutoBlink();

private:
    // The current slot, or −1 (logged) without a slot manager or toggle to act with.
    int CurrentSlot(const char* operation) const;
};

}  // namespace kelvaro
