#include "platform/engine/scene_order.h"

#include "platform/engine/game_object.h"

namespace kelvaro {
namespace {

size_t Depth(const GameObject& object) {
    size_t depth = 0;
    for (const GameObject* at = object.parent(); at != nullptr; at = at->parent()) ++depth;
    return depth;
}

size_t IndexOnObject(const Component& component) {
    const GameObject& object = component.gameObject();
    for (size_t i = 0; i < object.componentCount(); ++i) {
        if (&object.component(i) == &component) return i;
    }
    return object.componentCount();
}

}  // namespace

bool ComesBeforeInScene(const Component& a, const Component& b) {
    const GameObject* x = &a.gameObject();
    const GameObject* y = &b.gameObject();
    if (x == y) return IndexOnObject(a) < IndexOnObject(b);
    const size_t depthA = Depth(*x);
    const size_t depthB = Depth(*y);
    for (size_t d = depthA; d > depthB; --d) x = x->parent();
    for (size_t d = depthB; d > depthA; --d) y = y->parent();
    // One object lies below the other: the ancestor comes first.
    if (x == y) return depthA < depthB;
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->siblingIndex() < y->siblingIndex();
}

}  // namespace kelvaro
