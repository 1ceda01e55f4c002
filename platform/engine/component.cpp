/*
 * Turns changes of a component's enabled flag, its object's activity and its destruction into
 * lifecycle callbacks. UpdateLiveState gives Awake its turn, then compares the state that should
 * hold with live_ and fires OnEnable or OnDisable only when they differ. Each flag is set before
 * its callback runs, so a callback that comes back in here finds the change already recorded.
 * Routines and delayed calls are kept by the scene, under this component as their owner.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace kelvaro {

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    return owner_->scene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    UpdateLiveState();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ != nullptr && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // enabled_ plays no part: a disabled component on an active object may still start a routine.
    if (destroyed_ || !owner_->activeInHierarchy()) {
        LogError("StartRoutine on '" + owner_->name() +
                 "': its object is hidden or destroyed; the routine does not run");
        return {};
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    scene().routines().Stop(*this, routine);
}

void Component::StopAllRoutines() {
    scene().routines().StopAll(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    if (destroyed_) return;
    scene().delayedCalls().Schedule(*this, std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    scene().delayedCalls().Cancel(*this, name);
}

void Component::CancelInvoke() {
    scene().delayedCalls().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return scene().delayedCalls().IsPending(*this, name);
}

void Component::RunAwakeOnce() {
    if (awoken_ || destroyed_ || owner_ == nullptr || !owner_->activeInHierarchy()) return;
    awoken_ = true;
    Awake();
}

void Component::UpdateLiveState() {
    RunAwakeOnce();
    // Worked out after Awake, which may itself disable the component: OnEnable is then skipped.
    const bool shouldLive = isActiveAndEnabled();
    if (shouldLive && !live_) {
        live_ = true;
        OnEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        OnDisable();
    }
    // Hiding the object stops the routines; disabling the component alone does not.
    if (!owner_->activeInHierarchy()) StopAllRoutines();
}

void Component::RunStartOnce() {
    if (started_ || !isActiveAndEnabled()) return;
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // destroyed_ is already set, so SetEnabled and StartRoutine refuse from here on and OnDisable
    // cannot bring the component back.
    if (live_) {
        live_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    // After OnDestroy, so that nothing it starts or schedules outlives the component.
    StopAllRoutines();
    CancelInvoke();
    EndLife();
}

}  // namespace kelvaro
