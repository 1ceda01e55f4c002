// The slot an avatar that arrives some time after it was asked for (a Hub download) goes into: the
// current slot when it is empty, else the first empty slot, else none (all five hold an avatar). Filing
// it into a filled slot would leave two avatars under one slot's name.
#pragma once

#include <optional>

#include "app/slots/model_slots.h"

namespace kelvaro {

inline std::optional<Slot> ArrivalSlot(const ModelSlots& slots) {
    if (!slots.IsFilled(slots.current())) return slots.current();
    for (const Slot slot : Slot::All()) {
        if (!slots.IsFilled(slot)) return slot;
    }
    return std::nullopt;
}

}  // namespace kelvaro
