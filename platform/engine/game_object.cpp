#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    auto it =
        std::find_if(owners.begin(), owners.end(), [&](const auto& owned) { return owned.get() == &item; });
    if (it == owners.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*it);
    owners.erase(it);
    return taken;
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    if (!IsAlive() || !activeSelf_) return false;
    return parent_ == nullptr || parent_->activeInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    // Under a hidden parent the walk fires no OnEnable or OnDisable, since activeInHierarchy stays
    // false; the new activeSelf_ counts once the parent is shown.
    RefreshSubtree();
}

void GameObject::RefreshSubtree() {
    // Snapshots: a handler may add or destroy objects and components while we walk.
    std::vector<GameObject*> children;
    for (const auto& c : children_) children.push_back(c.get());
    std::vector<Component*> components;
    for (const auto& c : components_) components.push_back(c.get());

    // Entering runs parent first, leaving runs children first.
    const bool entering = activeInHierarchy();
    // Decided once, before any handler runs. A handler that hides the object midway starts a walk
    // of its own and does not change the order of this one.
    if (entering) {
        for (Component* c : components) c->UpdateLiveState();
    }
    for (GameObject* child : children) child->RefreshSubtree();
    if (!entering) {
        for (Component* c : components) c->UpdateLiveState();
    }
}

size_t GameObject::siblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_.roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

// An object is not its own descendant, which is why SetParent tests for itself separately.
bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent_ || !IsAlive()) return;
    if (newParent == this || (newParent != nullptr && newParent->IsDescendantOf(*this))) {
        LogError("SetParent: an object cannot be moved under itself or its own subtree");
        return;
    }
    if (newParent != nullptr && !newParent->IsAlive()) {
        LogError("SetParent: '" + name_ + "' cannot be moved under a destroyed object");
        return;
    }
    const glm::vec3 worldPosition = transform_.position();
    const glm::quat worldRotation = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<GameObject> self =
        parent_ != nullptr ? parent_->DetachChild(*this) : scene_.DetachRoot(*this);
    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene_.AdoptRoot(std::move(self));
    }
    transform_.MarkWorldDirty();
    ++scene_.hierarchyRevision_;

    if (keepWorldPlacement) {
        const glm::vec3 parentScale =
            newParent != nullptr ? newParent->transform().lossyScale() : glm::vec3(1.0f);
        transform_.SetLocalScale(worldScale / parentScale);
        transform_.SetRotation(worldRotation);
        transform_.SetPosition(worldPosition);
    }
    RefreshSubtree();
}

// Goes down one level per name, taking the first child that matches and never going back: for
// "a/b", a second "a" is not tried when the first has no "b". An empty path gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == name) {
                next = c.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

// Depth first: everything below one child is searched before the next child, so a deep match can
// win over a later direct child.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (GameObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

void GameObject::AdoptComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Must come first, as registering and UpdateLiveState may need the owner; the latter can run
    // Awake and OnEnable before this returns.
    added.Attach(*this);
    components_.push_back(std::move(component));
    scene_.RegisterComponent(added);
    added.UpdateLiveState();
}

void GameObject::RunDestroy() {
    if (!IsAlive()) return;
    std::vector<GameObject*> children;
    for (const auto& c : children_) children.push_back(c.get());
    // Children go before this object's own components, and EndLife comes last, so handlers below
    // still find their ancestors alive.
    for (GameObject* child : children) child->RunDestroy();
    std::vector<Component*> components;
    for (const auto& c : components_) components.push_back(c.get());
    for (Component* c : components) c->RunDestroy();
    EndLife();
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    return TakeOut(children_, child);
}

std::unique_ptr<Component> GameObject::DetachComponent(Component& component) {
    return TakeOut(components_, component);
}

}  // namespace kelvaro
