// The per-slot gaze switch: a toggle turns the current slot's gaze component on or off, and every slot
// remembers its own state, which the toggle shows again whenever that slot becomes current.
//
// - ChangeLookAt, the toggle's change handler: the current slot's gaze component follows the toggle, the
//   slot remembers the state, and the two gaze-offset rows of the expression panel (eyeTransSliderParent)
//   are shown exactly while it is on.
// - UpdateLookAt, when the current slot changes or the expression panel opens: the toggle shows the slot's
//   remembered state without notifying, then ChangeLookAt applies it. It applies it even when the toggle
//   already showed that state, so the slot's gaze component never disagrees with what the toggle shows.
//
// A slot without a gaze component (no entry, or its avatar deleted) turns no avatar's gaze; the toggle, the
// remembered state and the rows change all the same. The gaze offsets live on the gaze components and keep
// their values while the gaze is off. The scene binds ChangeLookAt to lookAtToggle's change event; without
// a toggle both operations only log a warning. Nothing is stored between runs.
#pragma once

#include <array>

#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle.h"
#include "platform/vrm/vrm_look_at_head.h"

namespace kelvaro {

class VRoidLookAtSwitcher_cs : public Component {
public:
    // Per slot, filled by the model set-up.
    std::array<Ref<vrm::VrmLookAtHead>, kSlotCount> vrmLookAt_array;
    Ref<ModelSlots> _modelNumberManager;
    Ref<ui::Toggle> lookAtToggle;
    // Per slot; off everywhere matches newly loaded avatars, whose gaze starts off.
    std::array<bool, kSlotCount> isLookAtOn{};
    Ref<GameObject> eyeTransSliderParent;

    void ChangeLookAt();
    void UpdateLookAt();

private:
    int CurrentSlot() const;
};

}  // namespace kelvaro
