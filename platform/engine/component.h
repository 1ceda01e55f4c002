// Behaviour attached to a GameObject.
//
// Lifecycle, driven by the Scene:
//   Awake      once, when the component is added to an object that is active in the hierarchy
//              (otherwise when the object first becomes active);
//   OnEnable   when it becomes enabled and its object active (also right after Awake);
//   Start      once, at the start of the first frame in which it is enabled and active, before any Update;
//   FixedUpdate / Update / LateUpdate   each frame while enabled and active (see Scene::RunFrame);
//   OnDisable  when it is disabled, its object is hidden, or it is destroyed while enabled;
//   OnDestroy  once, when it or its object is destroyed.
#pragma once

#include "platform/engine/ref.h"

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
