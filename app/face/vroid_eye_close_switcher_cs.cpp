#include "app/face/vroid_eye_close_switcher_cs.h"

#include <string>

#include "platform/engine/log.h"

namespace kelvaro {

int VRoidEyeCloseSwitcher_cs::CurrentSlot(const char* operation) const {
    if (!_modelNumberManager || !autoBlinkToggle) {
        LogWarning(std::string("VRoidEyeCloseSwitcher_cs::") + operation +
                   ": no slot manager or toggle is set");
        return -1;
    }
    const int slot = _modelNumberManager->current().number();
    if (slot < 0 || slot >= kSlotCount) {
        LogWarning(std::string("VRoidEyeCloseSwitcher_cs::") + operation + ": there is no slot " +
                   std::to_string(slot));
        return -1;
    }
    return slot;
}

void VRoidEyeCloseSwitcher_cs::ChangeAutoBlink() {
    const int slot = CurrentSlot("ChangeAutoBlink");
    if (slot < 0) return;
    const auto index = static_cast<size_t>(slot);
    Eye_Close_cs* blink = eye_Close_cs_array[index].Get();
    if (blink == nullptr) return;
    blink->SetEnabled(autoBlinkToggle->isOn());
    isAutoBlinkOn[index] = autoBlinkToggle->isOn();
}

void VRoidEyeCloseSwitcher_cs::OffAutoBlink() {
    const int slot = CurrentSlot("OffAutoBlink");
    if (slot < 0 || !autoBlinkToggle->isOn()) return;
    const auto index = static_cast<size_t>(slot);
    // The lines below do not rely on the toggle's change handler: ChangeAutoBlink returns early
    // for a slot without a blink component, and "off" must be remembered there too.
    autoBlinkToggle->SetIsOn(false);
    if (Eye_Close_cs* blink = eye_Close_cs_array[index].Get()) blink->SetEnabled(false);
    isAutoBlinkOn[index] = false;
}

void VRoidEyeCloseSwitcher_cs::UpdateAutoBlink() {
    const int slot = CurrentSlot("UpdateAutoBlink");
    if (slot < 0) return;
    // The toggle must be set first: ChangeAutoBlink stores what the toggle shows, so called
    // earlier it would write the previous slot's state into this one.
    autoBlinkToggle->SetIsOnWithoutNotify(isAutoBlinkOn[static_cast<size_t>(slot)]);
    ChangeAutoBlink();
}

}  // namespace kelvaro
