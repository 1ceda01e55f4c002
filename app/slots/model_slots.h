// The five model slots: which one is current, and which hold a set-up avatar.
//
// Every panel acts on the avatar of the current slot, and only the slot buttons change it. Choosing a slot
// raises `currentChanged` even when it was current already, so every subsystem shows that slot's own
// state again (its mix value, its switches, its angles); listeners run in the order they were added.
// Marking a slot empty (its avatar is deleted) raises `emptied`.
#pragma once

#include "app/slots/per_slot.h"
#include "app/slots/slot.h"
#include "platform/engine/component.h"
#include "platform/ui/event.h"

namespace kelvaro {

class ModelSlots : public Component {
public:
    Slot current() const { return current_; }
    // Makes `slot` current and raises currentChanged.
    void Select(Slot slot);

    bool IsFilled(Slot slot) const { return filled_[slot]; }
    void MarkFilled(Slot slot) { filled_[slot] = true; }
    void MarkEmpty(Slot slot) {
        filled_[slot] = false;
        emptied.Invoke(slot);
    }

    ui::Event<Slot> currentChanged;
    ui::Event<Slot> emptied;

private:
    Slot current_;
    PerSlot<bool> filled_{false};
};

}  // namespace kelvaro
