// Choosing a slot from the slot bar. Select(slot) makes the slot current (ModelSlots::Select: the
// subsystems show the slot's own state again as they hear currentChanged) and highlights its slot
// button. ImportInto(slot) selects the slot and starts a file import into it, as its load button does.
#pragma once

#include "app/panels/highlight_group.h"
#include "app/shell/avatar_file_importer.h"
#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class SlotSelection : public Component {
public:
    struct Dependencies {
        Ref<ModelSlots> slots;
        Ref<HighlightGroup> highlight;
        Ref<AvatarFileImporter> importer;
    };

    explicit SlotSelection(const Dependencies& dependencies);

    void Select(Slot slot);
    void ImportInto(Slot slot);

private:
    Ref<ModelSlots> slots_;
    Ref<HighlightGroup> highlight_;
    Ref<AvatarFileImporter> importer_;
};

}  // namespace kelvaro
