#include "platform/ui/ui_registry.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_order.h"

namespace kelvaro::ui {
namespace {

bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        // Any canvas, enabled or not: a canvas below another one is part of that one's tree.
        if (at->GetComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

bool InSubtree(const Component& component, const GameObject& top) {
    const GameObject& object = component.gameObject();
    return &object == &top || object.IsDescendantOf(top);
}

// The members of a scene-ordered list that lie in the canvas's subtree. A subtree comes in one piece in
// scene walk order, so two binary searches find it.
template <class T>
std::span<T* const> InSubtreeOf(const std::vector<T*>& members, const Canvas& canvas) {
    const GameObject& top = canvas.gameObject();
    const auto first = std::partition_point(members.begin(), members.end(), [&](const T* member) {
        return !InSubtree(*member, top) && ComesBeforeInScene(*member, canvas);
    });
    const auto last =
        std::partition_point(first, members.end(), [&](const T* member) { return InSubtree(*member, top); });
    // As pointer and count: the web build's C++ library has no span from two iterators.
    return {members.data() + (first - members.begin()), static_cast<size_t>(last - first)};
}

}  // namespace

const std::vector<CanvasLayer>& UiRegistry::InDrawOrder() const {
    layers_.clear();
    const std::vector<Graphic*>& graphics = graphics_.InSceneOrder();
    const std::vector<const Selectable*>& controls = controls_.InSceneOrder();
    for (const Canvas* canvas : canvases_.InSceneOrder()) {
        if (HasCanvasAbove(canvas->gameObject())) continue;
        layers_.push_back({canvas, InSubtreeOf(graphics, *canvas), InSubtreeOf(controls, *canvas)});
    }
    // By sortOrder, keeping scene order among equals: an insertion sort, which allocates nothing.
    const auto bySortOrder = [](const CanvasLayer& a, const CanvasLayer& b) {
        return a.canvas->sortOrder < b.canvas->sortOrder;
    };
    for (auto next = layers_.begin(); next != layers_.end(); ++next) {
        std::rotate(std::upper_bound(layers_.begin(), next, *next, bySortOrder), next, next + 1);
    }
    return layers_;
}

}  // namespace kelvaro::ui
