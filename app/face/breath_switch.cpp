#include "app/face/breath_switch.h"

namespace kelvaro {

BreathSwitch::BreathSwitch(ui::Toggle& toggle)
    : toggle_(RequireRef(Ref<ui::Toggle>(toggle), "the breathing switch needs its toggle")) {
    toggle_->SetIsOnWithoutNotify(true);
    toggle_->onValueChanged.AddPersistentListener([this](bool) { ApplyToggle(); }, this);
}

void BreathSwitch::Register(Slot slot, BreathController& breath) {
    breaths_[slot] = breath;
    breath.SetScreenMeasure(measure_);
    breath.SetEnabled(toggle_->isOn());
}

void BreathSwitch::SetScreenMeasure(const BreathController::ScreenMeasure& measure) {
    measure_ = measure;
    for (const Ref<BreathController>& breath : breaths_) {
        if (BreathController* controller = breath.Get()) controller->SetScreenMeasure(measure_);
    }
}

void BreathSwitch::ApplyToggle() {
    for (const Ref<BreathController>& breath : breaths_) {
        if (BreathController* controller = breath.Get()) controller->SetEnabled(toggle_->isOn());
    }
}

}  // namespace kelvaro
