#include "platform/ui/draw/control_visuals.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "platform/ui/input_field.h"

namespace kelvaro::ui {
namespace {

bool GraphicBefore(const Graphic* a, const Graphic* b) {
    return std::less<const Graphic*>()(a, b);
}

}  // namespace

void ControlVisuals::Gather(std::span<const Selectable* const> controls, const EventSystem* events) {
    tints_.clear();
    editedTexts_.clear();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Selectable& control = *controls[i];
        if (const Graphic* target = control.targetGraphic.Get()) {
            const SelectionState state = events != nullptr          ? events->StateOf(control)
                                         : control.IsInteractable() ? SelectionState::Normal
                                                                    : SelectionState::Disabled;
            tints_.push_back({target, i, control.colors.For(state)});
        }
        const auto* field = dynamic_cast<const InputField*>(&control);
        if (field != nullptr && field->isFocused() && field->textComponent) {
            editedTexts_.push_back(field->textComponent.Get());
        }
    }
    std::sort(tints_.begin(), tints_.end(), [](const Tint& a, const Tint& b) {
        return a.graphic != b.graphic ? GraphicBefore(a.graphic, b.graphic) : a.order < b.order;
    });
}

Color ControlVisuals::TintOf(const Graphic& graphic) const {
    // The last of the graphic's entries: the latest control in scene order.
    const auto after =
        std::upper_bound(tints_.begin(), tints_.end(), &graphic,
                         [](const Graphic* g, const Tint& t) { return GraphicBefore(g, t.graphic); });
    if (after == tints_.begin() || std::prev(after)->graphic != &graphic) return {1.0f, 1.0f, 1.0f, 1.0f};
    return std::prev(after)->color;
}

bool ControlVisuals::ShowsCaret(const Text& text) const {
    return std::find(editedTexts_.begin(), editedTexts_.end(), &text) != editedTexts_.end();
}

}  // namespace kelvaro::ui
