// Base of the controls a user operates (button, slider, toggle, scrollbar, input field).
//
// A control is interactable when its own flag and all fade groups above it allow it; a control that is
// not interactable ignores the pointer. Its visual state (normal, highlighted, pressed, selected,
// disabled) is not stored here: the EventSystem holds hover, press and selection for the whole
// interface, and EventSystem::StateOf gives the state, which picks a tint from `colors` for the
// targetGraphic when drawn.
//
// The EventSystem calls OnSelect / OnDeselect when the control becomes or stops being the selected
// element, and OnUpdateSelected once per frame while it is selected (an input field reads keys there).
// While enabled on an active object a control is in its scene's UiRegistry, where drawing finds it to tint
// its target graphic; kinds of control hear of that through OnControlEnable / OnControlDisable.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_target.h"

namespace kelvaro {
class Input;
}

namespace kelvaro::ui {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Tints by state, multiplied with the target graphic's colour.
struct ColorBlock {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color selected{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

    const Color& For(SelectionState state) const;
};

class Selectable : public PointerTarget {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool IsInteractable() const;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnUpdateSelected(const Input&) {}

protected:
    Selectable() = default;

    virtual void OnControlEnable() {}
    virtual void OnControlDisable() {}

    // Join and leave the scene's UiRegistry; final, so no kind of control can skip that.
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace kelvaro::ui
