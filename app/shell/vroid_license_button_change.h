// The licence buttons of the five slots, one per slot, shown while the slot holds an avatar. Deletion
// hides the deleted slot's button through this table; an empty entry means the slot has no button.
#pragma once

#include <array>

#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class VRoidLicenseButtonChange : public Component {
public:
    std::array<Ref<GameObject>, kSlotCount> LicenseButton_array;
};

}  // namespace kelvaro
