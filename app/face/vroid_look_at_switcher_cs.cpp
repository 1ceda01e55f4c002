#include "app/face/vroid_look_at_switcher_cs.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace kelvaro {

int VRoidLookAtSwitcher_cs::CurrentSlot() const {
    return _modelNumberManager ? std::clamp(_modelNumberManager->current().number(), 0, kSlotCount - 1) : 0;
}

void VRoidLookAtSwitcher_cs::ChangeLookAt() {
    if (!lookAtToggle) {
        LogWarning("ChangeLookAt: the gaze switch has no toggle");
        return;
    }
    const bool on = lookAtToggle->isOn();
    const auto slot = static_cast<size_t>(CurrentSlot());
    if (const Ref<vrm::VrmLookAtHead>& gaze = vrmLookAt_array[slot]) gaze->SetEnabled(on);
    isLookAtOn[slot] = on;
    if (eyeTransSliderParent) eyeTransSliderParent->SetActive(on);
}

void VRoidLookAtSwitcher_cs::UpdateLookAt() {
    if (!lookAtToggle) {
        LogWarning("UpdateLookAt: the gaze switch has no toggle");
        return;
    }
    lookAtToggle->SetIsOnWithoutNotify(isLookAtOn[static_cast<size_t>(CurrentSlot())]);
    ChangeLookAt();
}

}  // namespace kelvaro
