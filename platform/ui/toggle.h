// An on/off switch. Setting it with SetIsOn (or clicking it) notifies onValueChanged when the state
// changes; SetIsOnWithoutNotify does not. The check mark `graphic`, with the graphics under it, is shown
// only while it is on.
#pragma once

#include "platform/ui/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace kelvaro::ui {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) SetIsOn(!isOn_);
    }

protected:
    void OnControlEnable() override { ShowGraphic(); }

private:
    void Set(bool on, bool notify) {
        const bool changed = on != isOn_;
        isOn_ = on;
        ShowGraphic();
        if (changed && notify) onValueChanged.Invoke(isOn_);
    }
    // The check mark may be drawn in pieces (a switch's pill and its knob): all of them show together.
    void ShowGraphic() {
        if (!graphic) return;
        for (Graphic* piece : graphic->gameObject().GetComponentsInChildren<Graphic>(true))
            piece->SetEnabled(isOn_);
    }

    bool isOn_ = false;
};

}  // namespace kelvaro::ui
