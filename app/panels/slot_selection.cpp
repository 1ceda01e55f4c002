#include "app/panels/slot_selection.h"

namespace kelvaro {

SlotSelection::SlotSelection(const Dependencies& dependencies)
    : slots_(RequireRef(dependencies.slots, "the slot selection needs the slot manager")),
      highlight_(RequireRef(dependencies.highlight, "the slot selection needs the slot highlight")),
      importer_(RequireRef(dependencies.importer, "the slot selection needs the file import")),
      refreshed_(dependencies.refreshed) {}

void SlotSelection::Select(Slot slot) {
    slots_->Select(slot);
    RefreshSubsystems();
    highlight_->Select(slot.number());
}

void SlotSelection::ImportInto(Slot slot) {
    Select(slot);
    // The import files the avatar in the slot that is current when it finishes: this one.
    importer_->ChooseAndLoad();
}

void SlotSelection::RefreshSubsystems() {
    if (VRoidEyeCloseSwitcher_cs* blinks = refreshed_.blinks.Get()) blinks->UpdateAutoBlink();
    if (VRoidLookAtSwitcher_cs* gazes = refreshed_.gazes.Get()) gazes->UpdateLookAt();
}

}  // namespace kelvaro
