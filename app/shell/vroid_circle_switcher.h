// The ring indicator: one ring around each slot button, and exactly the ring of the slot that last
// received an avatar shown. Empty entries of the ring table are skipped.
#pragma once

#include <array>

#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class VRoidCircleSwitcher : public Component {
public:
    std::array<Ref<GameObject>, kSlotCount> circleLine_array;

    // Hides every ring in slot order, then shows the ring of modelNumber (none for a number out of range).
    void SwitchVRoidCircle(int modelNumber);
};

}  // namespace kelvaro
