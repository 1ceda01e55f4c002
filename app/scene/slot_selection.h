// Choosing a slot from the slot bar. Select(n) makes slot n current and shows its own state again: its
// mix value, playback speed, range markers and play/stop button (the pose mixer), its pose-interface mode
// (the posing component) and the highlighted slot button. ImportInto(n) selects slot n and starts a VRM
// file import into it, as its load button does. Components the scene left unset are skipped.
#pragma once

#include "app/posing/animation_mix_manager.h"
#include "app/posing/change_animation_clip.h"
#include "app/scene/highlight_group.h"
#include "app/shell/model_number_manager.h"
#include "app/shell/my_vrm_importer.h"
#include "app/shell/vroid_main.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class SlotSelection : public Component {
public:
    Ref<ModelNumberManager> slots;
    Ref<AnimationMixManager> mixer;
    Ref<ChangeAnimationClip> posing;
    Ref<HighlightGroup> highlight;
    Ref<VRoidMain> shell;
    Ref<MyVRMImporter> importer;

    void Select(int n);
    void ImportInto(int n);
};

}  // namespace kelvaro
