#include "app/looks/outline_control.h"

#include <utility>

#include "platform/engine/check.h"
#include "platform/engine/game_object.h"

namespace kelvaro {

OutlineControl::OutlineControl(Ref<ModelSlots> slots, AvatarInSlot avatarIn)
    : slots_(RequireRef(slots, "the outline control needs the slot manager")),
      avatarIn_(std::move(avatarIn)) {
    KELVARO_CHECK(static_cast<bool>(avatarIn_), "the outline control needs the slots' avatars");
}

OutlineWidths* OutlineControl::CurrentWidths() {
    GameObject* avatar = avatarIn_(slots_->current());
    OutlineWidths* widths = avatar != nullptr ? avatar->GetComponent<OutlineWidths>() : nullptr;
    if (widths != nullptr) last_ = *widths;
    return widths;
}

void OutlineControl::AdjustToScale() {
    if (OutlineWidths* widths = CurrentWidths()) widths->AdjustToScale();
}

void OutlineControl::Scale(float factor) {
    if (OutlineWidths* widths = CurrentWidths()) widths->Scale(factor);
}

void OutlineControl::Hide() {
    if (OutlineWidths* widths = CurrentWidths()) widths->Hide();
}

}  // namespace kelvaro
