// Behaviour attached to a GameObject.
//
// Lifecycle, driven by the Scene:
//   Awake      once, when the component is added to an object that is active in the hierarchy
//              (otherwise when the object first becomes active);
//   OnEnable   when it becomes enabled and its object active (also right after Awake);
//   Start      once, at the start of the first frame in which it is enabled and active, before any
//              FixedUpdate, Update or LateUpdate of it;
//   FixedUpdate / Update / LateUpdate   each frame while enabled and active (see Scene::RunFrame);
//   OnDisable  when it is disabled, its object is hidden, or it is destroyed while enabled;
//   OnDestroy  once, when it or its object is destroyed (only if Awake ran).
//
// Routines (routine.h) started here belong to this component: they stop when its object is hidden or
// destroyed, or when it is destroyed; disabling the component does not stop them. A routine that uses
// another component's members belongs on that component (other.StartRoutine(other.Work())), so that it
// stops when that one goes. Delayed calls (delayed_calls.h) are cancelled when the component is
// destroyed, and run even while it is disabled.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"

namespace kelvaro {

class GameObject;
class Scene;
class Transform;

class Component : public SceneObject {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy: the state in which it gets per-frame calls.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first suspending co_await. Refused (logged, empty handle) while
    // the object is hidden or the component destroyed, so a hidden object's routine never runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Calls `call` once, `seconds` from now; a pending call of the same name is replaced.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // The scene time at which this component next changes something of its own accord (a timer of its
    // own, kept in its per-frame calls), for a host that sleeps while nothing moves; kNeverDue when only
    // input, calls from others or its routines and delayed calls (which the scene knows) move it.
    // Asked only while it is started, enabled and active.
    virtual double NextDueTime() const { return kNeverDue; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    // Lifecycle bookkeeping, called by GameObject and Scene only.
    void Attach(GameObject& owner) { owner_ = &owner; }
    void RunAwakeOnce();
    void RunStartOnce();
    void UpdateLiveState();  // fires OnEnable/OnDisable when isActiveAndEnabled() changed
    void RunDestroy();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has fired without a matching OnDisable
    bool destroyed_ = false;
};

}  // namespace kelvaro
