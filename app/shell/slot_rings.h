// The ring indicator: one ring around each slot button, and exactly the ring of the slot that last
// received an avatar shown, unless that avatar has been deleted. Empty entries of the ring table are skipped.
#pragma once

#include <utility>

#include "app/slots/per_slot.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class SlotRings : public Component {
public:
    explicit SlotRings(PerSlot<Ref<GameObject>> rings) : rings_(std::move(rings)) {}

    // Hides every ring in slot order, then shows the slot's.
    void ShowOnly(Slot slot);
    // Hides the slot's ring (its avatar is gone).
    void Hide(Slot slot);

private:
    PerSlot<Ref<GameObject>> rings_;
};

}  // namespace kelvaro
