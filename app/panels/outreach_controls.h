// The controls of the licence panel, the rating request and the pose-copied notice, built in code with
// their texts in the device's language (Japanese or English). Nothing is wired here.
//
//   - a licence button per slot ("LicenseButtonN", "Licence"), laid over the slot's load button, which is
//     disabled while the slot holds an avatar; all start hidden;
//   - the licence panel ("LicensePanel", hidden) over a dimmed backdrop ("LicensePanelBackdrop"): the
//     portrait ("LicensePortrait"), the character and publisher names ("LicenseCharacterName",
//     "LicensePublisherName"), the avatar's licence terms ("LicenseTerms"), the licence page button
//     ("LicensePageButton"), the two link buttons of the featured character ("LicenseProfileButton",
//     "LicenseHomePageButton") and the close button ("LicenseCloseButton");
//   - the rating request window ("ReviewRequestWindow", hidden) with "RequestReviewCancelButton" (later)
//     and "RequestReviewButton" (rate);
//   - the notice that a pose was copied ("PoseCopiedNotice") and the hint that a slot brings the hidden
//     pose buttons back ("PoseButtonsHint"), both hidden, each with a fade group.
#pragma once

#include <string>

#include "app/shell/slot_controls.h"
#include "app/slots/per_slot.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace kelvaro {

struct LicenseControls {
    Ref<GameObject> panel;
    Ref<ui::Button> backdrop;
    Ref<ui::RawImage> portrait;
    Ref<ui::Text> characterName;
    Ref<ui::Text> publisherName;
    Ref<ui::Text> terms;
    Ref<ui::Button> pageButton;
    Ref<ui::Button> profileButton;
    Ref<ui::Button> homePageButton;
    Ref<ui::Button> closeButton;
    std::string noName;  // shown for a slot without a recorded name
};

struct ReviewWindow {
    Ref<ui::ModalWindow> window;
    Ref<ui::Button> laterButton;
    Ref<ui::Button> rateButton;
};

// Over the slots' load buttons.
PerSlot<Ref<ui::Button>> BuildLicenseButtons(Scene& scene, const PerSlot<SlotControls>& slots);
// The panel and its backdrop, onto the canvas.
LicenseControls BuildLicensePanel(Scene& scene, GameObject& canvas);
ReviewWindow BuildReviewWindow(Scene& scene, GameObject& canvas);
// Centred, its top `top` below the canvas's top.
GameObject& BuildPoseCopiedNotice(Scene& scene, GameObject& canvas, float top);
// Centred, its bottom `bottom` above the canvas's bottom.
GameObject& BuildPoseButtonsHint(Scene& scene, GameObject& canvas, float bottom);

}  // namespace kelvaro
