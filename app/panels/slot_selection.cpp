#include "app/panels/slot_selection.h"

namespace kelvaro {

void SlotSelection::Select(int n) {
    if (slots) slots->Select(Slot::At(n));
    if (mixer) {
        mixer->LoadMixValue(n);
        mixer->LoadPlaySpeed(n);
        mixer->LoadBarPosition();
        mixer->ChangePlayStopButton();
    }
    if (posing) posing->SetPoseOrNormalUI(n);
    if (rotation && placementPanel && placementPanel->activeSelf()) rotation->DefaultModelRotation();
    if (highlight) highlight->Select(n);
}

void SlotSelection::ImportInto(int n) {
    Select(n);
    // The import files the avatar in the slot that is current when it finishes: this one.
    if (shell) shell->SetTrue_isVRMImport();
    if (importer) importer->LoadVRM();
}

}  // namespace kelvaro
