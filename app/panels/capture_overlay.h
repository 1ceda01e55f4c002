// What lies over the whole interface for pictures: the logo ("LogoImage", bottom-right corner of the stage,
// hidden until the logo option shows it), which stays while the interface is hidden so that it is in the
// picture; and what a capture leaves on screen, all hidden at start: the area that brings the interface
// back ("InterfaceAppearArea", the whole screen, clear: a tap anywhere outside the share button), the share
// controls ("ShareControls": the stage dimmed behind the preview, and "ShareButton") and the preview of the
// picture ("CapturePreview", centred). Built after everything else of the interface, so it lies on top.
// Nothing is wired here.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

namespace kelvaro {

struct CaptureOverlay {
    Ref<GameObject> root;
    Ref<GameObject> logo;
    Ref<ui::Button> interfaceAppearArea;
    Ref<ui::RawImage> preview;
    Ref<GameObject> shareControls;
    Ref<ui::Button> shareButton;
};

// `logoBottom` is how far above the canvas's bottom the logo's bottom lies.
CaptureOverlay BuildCaptureOverlay(Scene& scene, GameObject& canvas, float logoBottom);

}  // namespace kelvaro
