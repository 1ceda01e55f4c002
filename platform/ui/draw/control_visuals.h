// What the controls add to their graphics when drawn, gathered once per frame: the state tint of each
// control's target graphic (normal, highlighted, pressed, selected, disabled, from its ColorBlock) and
// which texts belong to an input field being edited (they get a caret).
//
// The states come from the EventSystem; without one every control is drawn normal, or disabled when it
// is not interactable. The tables hold addresses only for the frame they were gathered in.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/engine/color.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace kelvaro::ui {

class ControlVisuals {
public:
    void Gather(const Canvas& canvas, const EventSystem* events);

    // The tint of a graphic that some control targets; white for any other.
    Color TintOf(const Graphic& graphic) const;
    bool ShowsCaret(const Text& text) const { return editedTexts_.contains(&text); }

private:
    std::unordered_map<const Graphic*, Color> tints_;
    std::unordered_set<const Text*> editedTexts_;
};

}  // namespace kelvaro::ui
