// Keeps an element hidden while any of the given panels is shown, and shown otherwise, so that it never
// draws over an open panel (the import's error text, which lies where the panels open). It looks after each
// frame's updates, so a panel opened by a tap hides the element in the same frame.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class HiddenWhilePanelsOpen : public Component {
public:
    HiddenWhilePanelsOpen(Ref<GameObject> element, std::vector<Ref<GameObject>> panels)
        : element_(RequireRef(std::move(element), "the element hidden under the panels")),
          panels_(std::move(panels)) {
        for (const Ref<GameObject>& panel : panels_) RequireRef(panel, "a panel that hides the element");
    }

protected:
    void LateUpdate() override {
        const bool panelOpen = std::any_of(panels_.begin(), panels_.end(), [](const Ref<GameObject>& panel) {
            return panel->activeInHierarchy();
        });
        if (element_->activeSelf() == panelOpen) element_->SetActive(!panelOpen);
    }

private:
    Ref<GameObject> element_;
    std::vector<Ref<GameObject>> panels_;
};

}  // namespace kelvaro
