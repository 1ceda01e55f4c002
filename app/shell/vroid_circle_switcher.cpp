#include "app/shell/vroid_circle_switcher.h"

namespace kelvaro {

void VRoidCircleSwitcher::SwitchVRoidCircle(int modelNumber) {
    for (const Ref<GameObject>& circle : circleLine_array) {
        if (circle) circle->SetActive(false);
    }
    if (modelNumber < 0 || modelNumber >= kSlotCount) return;
    if (const Ref<GameObject>& circle = circleLine_array[static_cast<size_t>(modelNumber)])
        circle->SetActive(true);
}

}  // namespace kelvaro
