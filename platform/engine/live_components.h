// The live components of one kind in a scene (enabled, on an object active in the hierarchy), kept by the
// components themselves: each joins in its OnEnable and leaves in its OnDisable (which also runs when it or
// its object is hidden or destroyed). A system that visits them every frame reads them here instead of
// walking the scene.
//
// They are handed out in scene walk order (scene_order.h). The list is sorted again, in place, only after a
// member joined or an object of the scene moved to another parent, so a still scene costs no sorting and no
// allocation. It does not check membership: a component joins once per OnEnable.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/scene_order.h"

namespace kelvaro {

template <class T>
class LiveComponents {
public:
    explicit LiveComponents(const Scene& scene) : scene_(scene) {}

    void Join(T& component) {
        members_.push_back(&component);
        sorted_ = false;
    }
    void Leave(T& component) { std::erase(members_, &component); }

    const std::vector<T*>& InSceneOrder() const {
        if (!sorted_ || sortedAt_ != scene_.hierarchyRevision()) {
            std::sort(members_.begin(), members_.end(),
                      [](const T* a, const T* b) { return ComesBeforeInScene(*a, *b); });
            sorted_ = true;
            sortedAt_ = scene_.hierarchyRevision();
        }
        return members_;
    }

private:
    const Scene& scene_;
    // Sorted lazily by the const reader: the order is a cache of the hierarchy's.
    mutable std::vector<T*> members_;
    mutable bool sorted_ = true;
    mutable std::uint64_t sortedAt_ = 0;
};

}  // namespace kelvaro
