/*
 * Walks the controls below a canvas once and keeps a tint for each target graphic and the text of
 * each focused input field, so that painting needs only lookups by address. Gather replaces both
 * tables, so it has to run before a frame's lookups.
 */
#include "platform/ui/draw/control_visuals.h"

#include "platform/engine/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"

namespace kelvaro::ui {

void ControlVisuals::Gather(const Canvas& canvas, const EventSystem* events) {
    tints_.clear();
    editedTexts_.clear();
    for (const Selectable* control : canvas.gameObject().GetComponentsInChildren<Selectable>()) {
        if (!control->enabled()) continue;
        if (const Graphic* target = control->targetGraphic.Get()) {
            const SelectionState state = events != nullptr           ? events->StateOf(*control)
                                         : control->IsInteractable() ? SelectionState::Normal
                                                                     : SelectionState::Disabled;
            // If two controls share a target graphic, the later one in the walk decides its tint.
            tints_[target] = control->colors.For(state);
        }
        const auto* field = dynamic_cast<const InputField*>(control);
        if (field != nullptr && field->isFocused() && field->textComponent) {
            editedTexts_.insert(field->textComponent.Get());
        }
    }
}

Color ControlVisuals::TintOf(const Graphic& graphic) const {
    const auto found = tints_.find(&graphic);
    // White leaves a colour unchanged when multiplied in.
    return found != tints_.end() ? found->second : Color{1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace kelvaro::ui
