// The user's switch for breathing: one toggle for every avatar. Each avatar's breathing component is
// registered when it is set up and takes the toggle's state at once; the toggle's change switches every
// registered avatar's breathing on or off. It starts on. Avatars deleted since read empty and are passed
// over. The screen measure given to it goes to every avatar's breathing, registered before or after.
#pragma once

#include "app/face/breath_controller.h"
#include "app/slots/per_slot.h"
#include "app/slots/slot.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

class BreathSwitch : public Component {
public:
    explicit BreathSwitch(ui::Toggle& toggle);

    void Register(Slot slot, BreathController& breath);
    void SetScreenMeasure(const BreathController::ScreenMeasure& measure);

    BreathController* BreathOf(Slot slot) const { return breaths_[slot].Get(); }

private:
    void ApplyToggle();

    Ref<ui::Toggle> toggle_;
    PerSlot<Ref<BreathController>> breaths_;
    BreathController::ScreenMeasure measure_;
};

}  // namespace kelvaro
