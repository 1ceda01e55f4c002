#include "app/face/blink_switch.h"

namespace kelvaro {

BlinkSwitch::BlinkSwitch(ModelSlots& slots, ui::Toggle& toggle)
    : slots_(RequireRef(Ref<ModelSlots>(slots), "the blink switch needs the model slots")),
      toggle_(RequireRef(Ref<ui::Toggle>(toggle), "the blink switch needs its toggle")) {
    toggle_->SetIsOnWithoutNotify(states_[slots_->current()].on);
    toggle_->onValueChanged.AddPersistentListener([this](bool) { ApplyToggle(); }, this);
    slots_->currentChanged.AddPersistentListener([this](Slot) { ShowCurrentSlot(); }, this);
}

void BlinkSwitch::Register(Slot slot, AutoBlink& blink) {
    states_[slot].blink = blink;
    if (slot == slots_->current()) ShowCurrentSlot();
}

void BlinkSwitch::ApplyToggle() {
    SlotState& state = states_[slots_->current()];
    AutoBlink* blink = state.blink.Get();
    if (blink == nullptr) return;
    blink->SetEnabled(toggle_->isOn());
    state.on = toggle_->isOn();
}

void BlinkSwitch::SwitchOff() {
    if (!toggle_->isOn()) return;
    SlotState& state = states_[slots_->current()];
    toggle_->SetIsOn(false);
    if (AutoBlink* blink = state.blink.Get()) blink->SetEnabled(false);
    state.on = false;
}

void BlinkSwitch::ShowCurrentSlot() {
    toggle_->SetIsOnWithoutNotify(states_[slots_->current()].on);
    ApplyToggle();
}

}  // namespace kelvaro
