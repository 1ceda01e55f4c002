// Deletion of the current slot's avatar, bound to the delete button. DeleteCurrentAvatar, for the current
// slot n, in this order: clear slot n's flag; destroy the object named "VRoid" + n if the scene has one;
// make slot n's load button interactable; hide slot n's marker; fade slot n's picture; hide slot n's
// licence button; hide slot n's ring, so that the slot reads empty at a glance.
//
// Deleting an empty slot destroys nothing and leaves it empty. Nothing else is cleared: the slot's picture
// (faded until the slot is filled again) and its records stay, and other subsystems' references to the avatar
// read empty. A scene without licence buttons or rings hides none.
#pragma once

#include "app/shell/license_buttons.h"
#include "app/shell/slot_controls.h"
#include "app/shell/slot_rings.h"
#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class AvatarDeletion : public Component {
public:
    struct Dependencies {
        Ref<ModelSlots> slots;
        PerSlot<SlotControls> controls;  // every slot's load button and marker
        OptionalRef<LicenseButtons> licenseButtons = {};
        OptionalRef<SlotRings> rings = {};
    };

    explicit AvatarDeletion(const Dependencies& dependencies);

    void DeleteCurrentAvatar();

private:
    Ref<ModelSlots> slots_;
    PerSlot<SlotControls> controls_;
    OptionalRef<LicenseButtons> licenseButtons_;
    OptionalRef<SlotRings> rings_;
};

}  // namespace kelvaro
