#include "app/shell/avatar_deletion.h"

#include "app/shell/avatar_hand_off.h"
#include "platform/engine/scene.h"

namespace kelvaro {

AvatarDeletion::AvatarDeletion(const Dependencies& dependencies)
    : slots_(RequireRef(dependencies.slots, "the deletion needs the slot manager")),
      controls_(dependencies.controls),
      licenseButtons_(dependencies.licenseButtons),
      rings_(dependencies.rings) {
    for (const SlotControls& controls : controls_) {
        RequireRef(controls.loadButton, "the deletion needs every slot's load button");
        RequireRef(controls.marker, "the deletion needs every slot's marker");
    }
}

void AvatarDeletion::DeleteCurrentAvatar() {
    const Slot slot = slots_->current();
    slots_->MarkEmpty(slot);
    if (GameObject* avatar = scene().Find(AvatarNameForSlot(slot))) scene().Destroy(*avatar);
    controls_[slot].loadButton->interactable = true;
    controls_[slot].marker->SetActive(false);
    if (ui::RawImage* picture = controls_[slot].picture.Get()) picture->color.a = kEmptiedPictureAlpha;
    if (LicenseButtons* buttons = licenseButtons_.Get()) buttons->Hide(slot);
    if (SlotRings* rings = rings_.Get()) rings->Hide(slot);
}

}  // namespace kelvaro
