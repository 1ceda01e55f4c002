/*
 * Picks the tint for a control's state and combines its own flag with the fade groups above it to
 * decide whether it may be operated.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/fade_group.h"

namespace kelvaro::ui {

const Color& ColorBlock::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return highlighted;
        case SelectionState::Pressed:
            return pressed;
        case SelectionState::Selected:
            return selected;
        case SelectionState::Disabled:
            return disabled;
        // Normal shares the final return with values outside the enumeration.
        case SelectionState::Normal:
            break;
    }
    return normal;
}

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

}  // namespace kelvaro::ui
