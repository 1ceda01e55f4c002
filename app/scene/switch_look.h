// Shows a switch's on look (an accent pill with its knob on the right) exactly while the switch is on,
// whether it was clicked or set without notice. The toggle's own graphic would hide only the pill, not
// the knob inside it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

class SwitchLook : public Component {
public:
    Ref<ui::Toggle> toggle;
    Ref<GameObject> onLook;

protected:
    void LateUpdate() override {
        if (toggle && onLook && onLook->activeSelf() != toggle->isOn()) onLook->SetActive(toggle->isOn());
    }
};

}  // namespace kelvaro
