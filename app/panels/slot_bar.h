// The slot bar at the top of the screen: for each of the five slots a round slot button ("SlotButtonN",
// labelled N+1) showing the slot's picture ("SlotPictureN"), a filled marker ("SlotMarkerN"), the ring of
// the slot that last received an avatar ("SlotRingN") and a load button below it ("LoadButtonN"); and the
// delete button ("DeleteButton") at the end of the row. The current slot's button is highlighted by
// `currentSlot`. Markers and rings start hidden. Nothing is wired here.
#pragma once

#include "app/panels/highlight_group.h"
#include "app/shell/slot_controls.h"
#include "app/slots/per_slot.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

namespace kelvaro {

// One slot's column of the bar.
struct SlotColumn {
    Ref<ui::Button> slotButton;
    SlotControls controls;  // the load button, the marker and the picture
    Ref<GameObject> ring;
};

struct SlotBar {
    PerSlot<SlotColumn> columns;
    Ref<ui::Button> deleteButton;
    Ref<HighlightGroup> currentSlot;
};

// The bar covers the top of the canvas, kSlotBarHeight units tall.
inline constexpr float kSlotBarHeight = 272.0f;

SlotBar BuildSlotBar(Scene& scene, GameObject& canvas);

}  // namespace kelvaro
