// One panel at a time where two would overlap: when a panel opens over another open one (their
// rectangles overlap on the screen as the window's shape lays them out), the other closes through its
// own button, as a press of it would close it. Where the window leaves room for both (panels docked at
// the sides of a landscape window), both stay open. Opening is seen after the frame's updates, before
// the frame is drawn; a panel that is opened and closed in the same frame is not seen.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace kelvaro {

class OverlappingPanelCloser : public Component {
public:
    struct Panel {
        Ref<GameObject> panel;
        Ref<ui::Button> button;  // opens and closes it
    };

    explicit OverlappingPanelCloser(std::vector<Panel> panels);

protected:
    void LateUpdate() override;

private:
    struct Watched {
        Panel panel;
        bool wasOpen = false;
    };
    std::vector<Watched> panels_;
};

}  // namespace kelvaro
