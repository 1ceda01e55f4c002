// The shell's hand-off: every loaded avatar enters a slot through OnModelLoaded. VRoidMain sits on the
// model container, the object under which all loaded avatars are placed.
//
// OnModelLoaded(modelId, go), with n the current slot at the moment of the call, in this order:
//    1. parent go under the model container, keeping its world placement;
//    2. turn it by 180 degrees about its own vertical axis;
//    3. name it "VRoid" + n;
//    4. set it up (VRoidAttacher_cs), which also marks the slot as filled;
//    5. make slot n's load button non-interactable;
//    6. show slot n's marker;
//    7. let the pose mixer refresh its play/stop button (ShowPlayStopButton);
//    8. record go as slot n's avatar in the placement table (AvatarPlacement::Record);
//    9. run the click action of transformButton;
//   10. from the Hub (isVRMImport false): the Hub portrait becomes slot n's button picture;
//   11. from a file (isVRMImport true) with VRM meta: the file's thumbnail (or no texture) becomes it;
//       an avatar without VRM meta leaves the picture as it was;
//   12. show slot n's ring;
//   13-15. record the Hub screens' portrait, character name and publisher name as slot n's records.
//
// The hand-off does not test whether the slot is filled (the load button is disabled while it is). An
// avatar the set-up cannot register is refused whole: it is destroyed, logged, and the slot stays empty.
// Empty entries of the per-slot tables and unset components are skipped.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell/character_model_example_event_handler.h"
#include "app/slots/model_slots.h"
#include "app/shell/vroid_attacher_cs.h"
#include "app/shell/vroid_circle_switcher.h"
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
std::string AvatarNameForSlot(int modelNumber);

class VRoidMain : public Component, public CharacterModelExampleEventHandler {
public:
    Ref<VRoidAttacher_cs> vRoidAttacher_cs;
    Ref<ModelSlots> _modelNumberManager;
    std::array<Ref<ui::Button>, kSlotCount> vroidReadButton;
    std::array<Ref<GameObject>, kSlotCount> vRoidImage_ob;
    Ref<PoseMixer> _animationMixManager;
    Ref<AvatarPlacement> _modelPlace;
    Ref<ui::Button> transformButton;
    Ref<ui::RawImage> charactorImage;
    std::array<Ref<ui::RawImage>, kSlotCount> charactorImage_array;
    std::array<render::TexturePtr, kSlotCount> characterTexture_array;
    Ref<ui::Text> characterName;
    std::array<std::string, kSlotCount> characterName_array;
    Ref<ui::Text> characterPublisherName;
    std::array<std::string, kSlotCount> characterPublisherName_array;
    Ref<VRoidCircleSwitcher> vRoidCircleSwitcher;
    bool isVRMImport = false;  // true while a file import runs, false while a Hub download runs

    void OnModelLoaded(const std::optional<std::string>& modelId, GameObject& go) override;
    // The shell has nothing to do when the Hub screens change language.
    void OnLangChanged(std::string_view) override {}

    void SetTrue_isVRMImport() { isVRMImport = true; }
    void SetFalse_isVRMImport() { isVRMImport = false; }

    // Destroys every child of the model container; no slot record changes.
    void DeleteAllChildren();

private:
    void FileInSlot(GameObject& go, int n);
    void ShowSlotFilled(int n);
    void SetSlotPicture(const GameObject& go, int n);
    void RecordHubCharacter(int n);
    render::TexturePtr HubPortrait() const;
};

}  // namespace kelvaro
