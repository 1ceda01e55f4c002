// Choosing a slot from the slot bar. Select(slot) makes the slot current (ModelSlots::Select: the
// subsystems show the slot's own state again as they hear currentChanged) and highlights its slot
// button. ImportInto(slot) selects the slot and starts a file import into it, as its load button does.
#pragma once

#include "app/face/vroid_eye_close_switcher_cs.h"
#include "app/face/vroid_look_at_switcher_cs.h"
#include "app/panels/highlight_group.h"
#include "app/shell/avatar_file_importer.h"
#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class SlotSelection : public Component {
public:
    // The subsystems RefreshSubsystems shows the chosen slot's state on; each may be absent.
    struct Refreshed {
        OptionalRef<VRoidEyeCloseSwitcher_cs> blinks = {};
        OptionalRef<VRoidLookAtSwitcher_cs> gazes = {};
    };
    struct Dependencies {
        Ref<ModelSlots> slots;
        Ref<HighlightGroup> highlight;
        Ref<AvatarFileImporter> importer;
        Refreshed refreshed;
    };

    explicit SlotSelection(const Dependencies& dependencies);

    void Select(Slot slot);
    void ImportInto(Slot slot);

private:
    // Until the face switches listen to ModelSlots::currentChanged themselves: the blink and gaze switches.
    void RefreshSubsystems();

    Ref<ModelSlots> slots_;
    Ref<HighlightGroup> highlight_;
    Ref<AvatarFileImporter> importer_;
    Refreshed refreshed_;
};

}  // namespace kelvaro
