#include "app/panels/slot_selection.h"

namespace kelvaro {

SlotSelection::SlotSelection(const Dependencies& dependencies)
    : slots_(RequireRef(dependencies.slots, "the slot selection needs the slot manager")),
      highlight_(RequireRef(dependencies.highlight, "the slot selection needs the slot highlight")),
      importer_(RequireRef(dependencies.importer, "the slot selection needs the file import")) {}

void SlotSelection::Select(Slot slot) {
    slots_->Select(slot);
    highlight_->Select(slot.number());
}

void SlotSelection::ImportInto(Slot slot) {
    Select(slot);
    // The import files the avatar in the slot that is current when it finishes: this one.
    importer_->ChooseAndLoad();
}

}  // namespace kelvaro
