#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro {

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    UpdateLiveState();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ != nullptr && owner_->activeInHierarchy();
}

void Component::RunAwakeOnce() {
    if (awoken_ || destroyed_ || owner_ == nullptr || !owner_->activeInHierarchy()) return;
    awoken_ = true;
    Awake();
}

void Component::UpdateLiveState() {
    RunAwakeOnce();
    const bool shouldLive = isActiveAndEnabled();
    if (shouldLive && !live_) {
        live_ = true;
        OnEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        OnDisable();
    }
}

void Component::RunStartOnce() {
    if (started_ || !isActiveAndEnabled()) return;
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (live_) {
        live_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    EndLife();
}

}  // namespace kelvaro
