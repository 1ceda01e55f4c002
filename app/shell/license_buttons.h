// The licence buttons of the five slots, one per slot, shown while the slot holds an avatar. Deletion
// hides the deleted slot's button; an empty entry means the slot has no button.
#pragma once

#include <utility>

#include "app/slots/per_slot.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class LicenseButtons : public Component {
public:
    explicit LicenseButtons(PerSlot<Ref<GameObject>> buttons) : buttons_(std::move(buttons)) {}

    // Hides the slot's button, if it has one.
    void Hide(Slot slot);

private:
    PerSlot<Ref<GameObject>> buttons_;
};

}  // namespace kelvaro
