// Deletion of the current slot's avatar, bound to the delete button. SetDestroyButton, for the current
// slot n, in this order: clear slot n's flag; destroy the object named "VRoid" + n if the scene has one;
// make slot n's load button interactable; hide slot n's marker; hide slot n's licence button.
//
// Deleting an empty slot destroys nothing and leaves it empty. Nothing else is cleared: the ring, the
// slot's picture and its records stay, and other subsystems' references to the avatar read empty.
// Empty table entries (a slot without a marker or licence button) are skipped.
#pragma once

#include <array>

#include "app/slots/model_slots.h"
#include "app/shell/vroid_license_button_change.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace kelvaro {

class VRoidDestroyButton : public Component {
public:
    Ref<ModelSlots> _modelNumberManager;
    std::array<Ref<ui::Button>, kSlotCount> loadVroidButton_array;
    std::array<Ref<GameObject>, kSlotCount> vRoidImage_ob;
    Ref<VRoidLicenseButtonChange> _vRoidLicenseButtonChange;

    void SetDestroyButton();
};

}  // namespace kelvaro
