// Choosing a slot from the slot bar. Select(n) makes slot n current and shows its own state again: its
// mix value, playback speed, range markers and play/stop button (the pose mixer), its pose-interface mode
// (the posing component), the avatar's angles on the rotation sliders while
// the placement panel is open, and the highlighted slot button. ImportInto(n) selects slot n and starts a VRM
// file import into it, as its load button does. Components the scene left unset are skipped.
#pragma once

#include "app/posing/animation_mix_manager.h"
#include "app/posing/change_animation_clip.h"
#include "app/panels/highlight_group.h"
#include "app/slots/model_slots.h"
#include "app/shell/my_vrm_importer.h"
#include "app/shell/vroid_main.h"
#include "app/stage/vroid_rotate.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class SlotSelection : public Component {
public:
    Ref<ModelSlots> slots;
    Ref<AnimationMixManager> mixer;
    Ref<ChangeAnimationClip> posing;
    Ref<HighlightGroup> highlight;
    Ref<VRoidMain> shell;
    Ref<MyVRMImporter> importer;
    Ref<VRoidRotate> rotation;
    Ref<GameObject> placementPanel;

    void Select(int n);
    void ImportInto(int n);
};

}  // namespace kelvaro
