// The outline buttons' operations on the current slot's avatar ("VRoidOutLineManager"): each finds the
// avatar filed in the current slot and calls the matching operation of its OutlineWidths. An empty slot, or
// an avatar without the component, is left alone.
#pragma once

#include <functional>

#include "app/looks/outline_widths.h"
#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class OutlineControl : public Component {
public:
    // The avatar root filed in a slot, or null.
    using AvatarInSlot = std::function<GameObject*(Slot)>;

    OutlineControl(Ref<ModelSlots> slots, AvatarInSlot avatarIn);

    void AdjustToScale();
    void Scale(float factor);
    void Hide();

    // The component acted on last; empty before the first operation.
    const OutlineWidths* last() const { return last_.Get(); }

private:
    OutlineWidths* CurrentWidths();

    Ref<ModelSlots> slots_;
    AvatarInSlot avatarIn_;
    Ref<OutlineWidths> last_;
};

}  // namespace kelvaro
