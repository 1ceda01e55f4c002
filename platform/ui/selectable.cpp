#include "platform/ui/selectable.h"

#include "platform/ui/fade_group.h"
#include "platform/ui/ui_registry.h"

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

void Selectable::OnEnable() {
    UiRegistry::Of(scene()).controls().Join(*this);
    OnControlEnable();
}

void Selectable::OnDisable() {
    OnControlDisable();
    UiRegistry::Of(scene()).controls().Leave(*this);
}

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

}  // namespace kelvaro::ui
