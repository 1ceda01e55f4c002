#include "app/shell/license_buttons.h"

namespace kelvaro {

void LicenseButtons::Hide(Slot slot) {
    if (const Ref<GameObject>& button = buttons_[slot]) button->SetActive(false);
}

}  // namespace kelvaro
