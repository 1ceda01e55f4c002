#include "app/shell/slot_rings.h"

namespace kelvaro {

void SlotRings::ShowOnly(Slot slot) {
    for (const Ref<GameObject>& ring : rings_) {
        if (ring) ring->SetActive(false);
    }
    if (const Ref<GameObject>& ring = rings_[slot]) ring->SetActive(true);
}

void SlotRings::Hide(Slot slot) {
    if (const Ref<GameObject>& ring = rings_[slot]) ring->SetActive(false);
}

}  // namespace kelvaro
