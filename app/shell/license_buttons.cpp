#include "app/shell/license_buttons.h"

namespace kelvaro {

void LicenseButtons::Hide(Slot slot) {
    if (const Ref<GameObject>& button = buttons_[slot]) button->SetActive(false);
}

void LicenseButtons::HideAll() {
    for (const Slot slot : Slot::All()) Hide(slot);
}

void LicenseButtons::ShowFilled(const std::function<bool(Slot)>& holdsAvatar) {
    for (const Slot slot : Slot::All()) {
        const Ref<GameObject>& button = buttons_[slot];
        if (button && holdsAvatar(slot)) button->SetActive(true);
    }
}

}  // namespace kelvaro
