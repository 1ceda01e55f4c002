// The shell's hand-off: every loaded avatar enters a slot through OnModelLoaded. AvatarHandOff sits on
// the model container, the object under which all loaded avatars are placed.
//
// OnModelLoaded(modelId, go), with n the current slot at the moment of the call, in this order:
//    1. parent go under the model container, keeping its world placement;
//    2. turn it by 180 degrees about its own vertical axis;
//    3. name it "VRoid" + n;
//    4. set it up (AvatarSetUp), which also marks the slot as filled;
//    5. make slot n's load button non-interactable;
//    6. show slot n's marker;
//    7. let the pose mixer refresh its play/stop button (ShowPlayStopButton);
//    8. record go as slot n's avatar in the placement table (AvatarPlacement::Record);
//    9. run the click action of the after-hand-off button;
//   10. from the Hub: the Hub portrait becomes slot n's button picture;
//   11. from a file with VRM meta: the file's thumbnail (or no texture) becomes it; an avatar without
//       VRM meta leaves the picture as it was;
//   12. show slot n's ring;
//   13-15. record the Hub screens' portrait, character name and publisher name as slot n's record.
//
// The hand-off does not test whether the slot is filled (the load button is disabled while it is). An
// avatar the set-up cannot register is refused whole: it is destroyed, logged, and the slot stays empty.
// Without a pose mixer, a placement table or Hub screens, their steps are skipped (a Hub screen that is
// not there records as nothing).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/shell/avatar_set_up.h"
#include "app/shell/loaded_model_listener.h"
#include "app/shell/slot_controls.h"
#include "app/shell/slot_rings.h"
#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace kelvaro {

class PoseMixer;
class AvatarPlacement;

// The name of the avatar filed in a slot: "VRoid0" to "VRoid4". Deletion finds the avatar by it.
std::string AvatarNameForSlot(Slot slot);

// Which loader the next avatar comes from.
enum class AvatarSource { HubDownload, File };

// What the Hub screens show of the character being downloaded.
struct HubScreens {
    OptionalRef<ui::RawImage> portrait = {};
    OptionalRef<ui::Text> characterName = {};
    OptionalRef<ui::Text> publisherName = {};
};

// What the Hub screens showed when the slot last received an avatar.
struct SlotRecord {
    render::TexturePtr portrait;
    std::string characterName;
    std::string publisherName;
};

class AvatarHandOff : public Component, public LoadedModelListener {
public:
    struct Dependencies {
        Ref<AvatarSetUp> setUp;
        Ref<ModelSlots> slots;
        Ref<SlotRings> rings;
        PerSlot<SlotControls> controls;
        Ref<ui::Button> afterHandOffButton;  // its click action runs once each avatar is filed
        OptionalRef<PoseMixer> mixer = {};
        OptionalRef<AvatarPlacement> placement = {};
        HubScreens hub = {};
    };

    explicit AvatarHandOff(const Dependencies& dependencies);

    void OnModelLoaded(const std::optional<std::string>& modelId, GameObject& go) override;
    // The shell has nothing to do when the Hub screens change language.
    void OnLangChanged(std::string_view) override {}

    // Set by each loader as it starts; a Hub download until told otherwise.
    void SetSource(AvatarSource source) { source_ = source; }

    const SlotRecord& record(Slot slot) const { return records_[slot]; }

    // Destroys every child of the model container; no slot record changes.
    void DestroyAllAvatars();

private:
    void FileInSlot(GameObject& go, Slot slot);
    void ShowSlotFilled(Slot slot);
    void SetSlotPicture(const GameObject& go, Slot slot);
    void RecordHubCharacter(Slot slot);
    render::TexturePtr HubPortrait() const;

    Ref<AvatarSetUp> setUp_;
    Ref<ModelSlots> slots_;
    Ref<SlotRings> rings_;
    PerSlot<SlotControls> controls_;
    Ref<ui::Button> afterHandOffButton_;
    OptionalRef<PoseMixer> mixer_;
    OptionalRef<AvatarPlacement> placement_;
    HubScreens hub_;
    AvatarSource source_ = AvatarSource::HubDownload;
    PerSlot<SlotRecord> records_;
};

}  // namespace kelvaro
