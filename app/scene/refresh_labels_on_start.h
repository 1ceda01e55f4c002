// Shows, when the scene starts, the labels that components set during their own Start without refreshing
// their buttons (the Japanese category labels of the pose menu). Add it after those components: components
// start in the order they were added.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace kelvaro {

class RefreshLabelsOnStart : public Component {
public:
    explicit RefreshLabelsOnStart(std::vector<Ref<ui::Button>> buttons) : buttons_(std::move(buttons)) {
        for (const Ref<ui::Button>& button : buttons_) RequireRef(button, "a button to refresh");
    }

protected:
    void Start() override {
        for (const Ref<ui::Button>& button : buttons_) button->Refresh();
    }

private:
    std::vector<Ref<ui::Button>> buttons_;
};

}  // namespace kelvaro
