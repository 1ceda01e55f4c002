// What the controls add to their graphics when drawn, gathered once per canvas each frame: the state tint
// of each control's target graphic (normal, highlighted, pressed, selected, disabled, from its ColorBlock;
// the later control in scene order wins when two target one graphic) and which texts belong to an input
// field being edited (they get a caret).
//
// The states come from the EventSystem; without one every control is drawn normal, or disabled when it
// is not interactable. The tables hold addresses only for the canvas they were gathered for, and keep
// their storage between gatherings.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/color.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace kelvaro::ui {

class ControlVisuals {
public:
    // `controls`: the live controls of one canvas, in scene order (UiRegistry::InDrawOrder).
    void Gather(std::span<const Selectable* const> controls, const EventSystem* events);

    // The tint of a graphic that some control targets; white for any other.
    Color TintOf(const Graphic& graphic) const;
    bool ShowsCaret(const Text& text) const;

private:
    struct Tint {
        const Graphic* graphic;
        std::size_t order;  // the control's place in scene order
        Color color;
    };

    std::vector<Tint> tints_;  // sorted by graphic, then order
    std::vector<const Text*> editedTexts_;
};

}  // namespace kelvaro::ui
