#include "app/looks/interface_layers.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

InterfaceLayers::InterfaceLayers(Ref<GameObject> root, std::vector<Ref<GameObject>> kept)
    : root_(RequireRef(root, "the interface layers need the interface's root")), kept_(std::move(kept)) {}

bool InterfaceLayers::IsKept(const GameObject& layer) const {
    return std::any_of(kept_.begin(), kept_.end(),
                       [&](const Ref<GameObject>& k) { return k.Get() == &layer; });
}

void InterfaceLayers::Hide() {
    if (hidden_) return;
    hidden_ = true;
    hiddenLayers_.clear();
    for (size_t i = 0; i < root_->childCount(); ++i) {
        GameObject& layer = root_->child(i);
        if (!layer.activeSelf() || IsKept(layer)) continue;
        hiddenLayers_.emplace_back(layer);
    }
    for (const Ref<GameObject>& layer : hiddenLayers_) layer->SetActive(false);
}

void InterfaceLayers::Show() {
    if (!hidden_) return;
    hidden_ = false;
    for (const Ref<GameObject>& layer : hiddenLayers_) {
        if (GameObject* shown = layer.Get()) shown->SetActive(true);
    }
    hiddenLayers_.clear();
}

}  // namespace kelvaro
