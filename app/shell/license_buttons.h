// The licence buttons of the five slots, one per slot. Deletion hides the deleted slot's button; while
// the pose buttons are in use all are hidden, and afterwards every slot that holds an avatar shows its
// button again (ShowFilled). An empty entry means the slot has no button.
#pragma once

#include <functional>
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
    // Hides every slot's button, in slot order.
    void HideAll();
    // Shows, in slot order, the button of each slot that `holdsAvatar`; the others stay as they are.
    void ShowFilled(const std::function<bool(Slot)>& holdsAvatar);

private:
    PerSlot<Ref<GameObject>> buttons_;
};

}  // namespace kelvaro
