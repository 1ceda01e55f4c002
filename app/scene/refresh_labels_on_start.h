// Shows, when the scene starts, the labels that components set during their own Start without refreshing
// their buttons (the Japanese category labels of the pose menu). Add it after those components: components
// start in the order they were added.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace kelvaro {

class RefreshLabelsOnStart : public Component {
public:
    std::vector<Ref<ui::Button>> buttons;

protected:
    void Start() override {
        for (const Ref<ui::Button>& button : buttons) {
            if (button) button->Refresh();
        }
    }
};

}  // namespace kelvaro
