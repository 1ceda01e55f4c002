// What the interface shows about a file import: the loading panel ("LoadingPanel"), which dims the whole
// screen and takes every touch while an import runs (hidden at start), and the import error text
// ("ImportErrorText"), a line above the mix bar that the import writes its messages to (empty at start).
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/text.h"

namespace kelvaro {

struct StatusOverlays {
    Ref<GameObject> loadingPanel;
    Ref<ui::Text> importErrorText;
};

// Build it after the rest of the interface: the loading panel must lie on top of everything.
StatusOverlays BuildStatusOverlays(Scene& scene, GameObject& canvas, float errorLineAboveBottom);

}  // namespace kelvaro
