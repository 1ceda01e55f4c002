// A named object of the scene: an active flag, a Transform, children in order, and components.
//
// Objects are created by the Scene (Scene::CreateObject) and owned by their parent, or by the
// Scene at the top. Hold them through Ref<GameObject>; raw pointers do not outlive a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

namespace kelvaro {

class Scene;

class GameObject : public SceneObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Shows or hides the object and its subtree; components get OnEnable/OnDisable accordingly.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t index) const { return *children_.at(index); }
    size_t siblingIndex() const;
    // Moves this object under newParent (nullptr: the top of the scene), last among its siblings.
    // keepWorldPlacement keeps where it is in the world; otherwise its local placement is kept.
    void SetParent(GameObject* newParent, bool keepWorldPlacement = true);
    bool IsDescendantOf(const GameObject& ancestor) const;

    // The direct child with this name, or a path of names separated by '/' ("Armature/Hips").
    GameObject* FindChild(std::string_view path) const;
    // The first object with this name in the subtree below (depth first, in order), or nullptr.
    GameObject* FindDescendant(std::string_view name) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        AdoptComponent(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && match->IsAlive()) {
                return match;
            }
        }
        return nullptr;
    }
    // Components of type T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    size_t componentCount() const { return components_.size(); }
    Component& component(size_t index) const { return *components_.at(index); }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && match->IsAlive()) {
                found.push_back(match);
            }
        }
        for (const auto& c : children_) c->CollectInChildren<T>(found, includeInactive);
    }

    void AdoptComponent(std::unique_ptr<Component> component);
    // Lifecycle propagation after the active state of this subtree may have changed.
    void RefreshSubtree();
    // Runs OnDisable/OnDestroy over the subtree (children first) and ends every life in it.
    void RunDestroy();
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    std::unique_ptr<Component> DetachComponent(Component& component);

    Scene& scene_;
    std::string name_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace kelvaro
