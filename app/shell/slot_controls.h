// The controls of one slot that the hand-off and the deletion change: its load button (not interactable
// while the slot holds an avatar), its filled marker and its button picture.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

namespace kelvaro {

// How strongly an emptied slot still shows the picture of the avatar it held.
inline constexpr float kEmptiedPictureAlpha = 0.35f;

struct SlotControls {
    Ref<ui::Button> loadButton;
    Ref<GameObject> marker;
    Ref<ui::RawImage> picture;
};

}  // namespace kelvaro
