#include "app/shell/vroid_destroy_button.h"

#include <string>

#include "app/shell/vroid_main.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace kelvaro {

void VRoidDestroyButton::SetDestroyButton() {
    if (!_modelNumberManager) {
        LogError("SetDestroyButton: no slot manager is set");
        return;
    }
    const int n = _modelNumberManager->current().number();
    const auto slot = static_cast<size_t>(n);
    _modelNumberManager->MarkEmpty(_modelNumberManager->current());
    if (GameObject* avatar = scene().Find(AvatarNameForSlot(n))) scene().Destroy(*avatar);
    if (const Ref<ui::Button>& loadButton = loadVroidButton_array[slot]) loadButton->interactable = true;
    if (const Ref<GameObject>& marker = vRoidImage_ob[slot]) marker->SetActive(false);
    if (_vRoidLicenseButtonChange) {
        if (const Ref<GameObject>& licenseButton = _vRoidLicenseButtonChange->LicenseButton_array[slot]) {
            licenseButton->SetActive(false);
        }
    }
}

}  // namespace kelvaro
