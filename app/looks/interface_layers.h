// The on-screen interface as layers that the capture and the hide button take away and bring back: the
// direct children of the interface's root, less the pieces that must stay (the capture's own overlay).
//
// Hide() hides the layers that are shown and remembers them; Show() shows exactly those again, so panels
// that were closed stay closed. Layers added to the root later are included, since the root is read at
// each Hide().
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class InterfaceLayers : public Component {
public:
    InterfaceLayers(Ref<GameObject> root, std::vector<Ref<GameObject>> kept);

    void Hide();
    void Show();

private:
    bool IsKept(const GameObject& layer) const;

    Ref<GameObject> root_;
    std::vector<Ref<GameObject>> kept_;
    std::vector<Ref<GameObject>> hiddenLayers_;
    bool hidden_ = false;
};

}  // namespace kelvaro
