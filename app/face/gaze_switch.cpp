#include "app/face/gaze_switch.h"

#include <utility>

namespace kelvaro {

GazeSwitch::GazeSwitch(ModelSlots& slots, ui::Toggle& toggle, OptionalRef<GameObject> offsetRows)
    : slots_(RequireRef(Ref<ModelSlots>(slots), "the gaze switch needs the model slots")),
      toggle_(RequireRef(Ref<ui::Toggle>(toggle), "the gaze switch needs its toggle")),
      offsetRows_(std::move(offsetRows)) {
    toggle_->SetIsOnWithoutNotify(states_[slots_->current()].on);
    toggle_->onValueChanged.AddPersistentListener([this](bool) { ApplyToggle(); }, this);
    slots_->currentChanged.AddPersistentListener([this](Slot) { ShowCurrentSlot(); }, this);
}

void GazeSwitch::Register(Slot slot, vrm::VrmLookAtHead& gaze) {
    states_[slot] = {gaze, false};
    if (slot == slots_->current()) ShowCurrentSlot();
}

void GazeSwitch::ApplyToggle() {
    const bool on = toggle_->isOn();
    SlotState& state = states_[slots_->current()];
    if (vrm::VrmLookAtHead* gaze = state.gaze.Get()) gaze->SetEnabled(on);
    state.on = on;
    if (GameObject* rows = offsetRows_.Get()) rows->SetActive(on);
}

void GazeSwitch::ShowCurrentSlot() {
    toggle_->SetIsOnWithoutNotify(states_[slots_->current()].on);
    ApplyToggle();
}

}  // namespace kelvaro
