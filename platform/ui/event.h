// A typed event with two kinds of listeners, like the click handlers of a button.
//
// Persistent listeners are the ones the scene binds when it builds the interface; run-time listeners are
// added later by code. RemoveAllListeners drops only the run-time ones, so code that rebinds a button
// (the pose library relabelling its buttons) never cuts the scene's wiring.
//
// Invoke is safe against re-entrancy: it calls a copy of the listener list, so listeners may add or
// remove listeners (or invoke the event again) while it runs. A listener bound to a target object is
// skipped once that object is destroyed. Persistent listeners run first, then run-time ones, each in the
// order they were added. No dispatch by name: listeners are typed callables.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"

namespace kelvaro::ui {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Bound by the scene. With a target, the listener is skipped once the target is destroyed.
    void AddPersistentListener(Listener listener, SceneObject* target = nullptr) {
        persistent_.push_back(MakeEntry(std::move(listener), target));
    }
    // Added at run time. With a target, the listener is skipped once the target is destroyed.
    void AddListener(Listener listener, SceneObject* target = nullptr) {
        runtime_.push_back(MakeEntry(std::move(listener), target));
    }
    // Drops the run-time listeners; the persistent ones stay.
    void RemoveAllListeners() { runtime_.clear(); }

    size_t persistentListenerCount() const { return persistent_.size(); }
    size_t listenerCount() const { return runtime_.size(); }

    void Invoke(Args... args) const {
        std::vector<Entry> calls = persistent_;
        calls.insert(calls.end(), runtime_.begin(), runtime_.end());
        for (const Entry& entry : calls) {
            if (entry.bound && !entry.target) continue;
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        bool bound = false;
        Ref<SceneObject> target;
    };
    static Entry MakeEntry(Listener listener, SceneObject* target) {
        return {std::move(listener), target != nullptr, Ref<SceneObject>(target)};
    }

    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
};

}  // namespace kelvaro::ui
