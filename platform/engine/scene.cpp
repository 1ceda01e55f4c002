#include "platform/engine/scene.h"

#include <algorithm>
#include <random>

namespace kelvaro {

StageHandle::StageHandle(StageHandle&& other) noexcept : scene_(other.scene_), id_(other.id_) {
    // Otherwise both handles would hold the same id, and the first one to die would end the
    // callback.
    other.scene_ = nullptr;
}

StageHandle& StageHandle::operator=(StageHandle&& other) noexcept {
    if (this != &other) {
        // Removes the callback held so far, which would otherwise stay registered with no handle
        // left to end it.
        Reset();
        scene_ = other.scene_;
        id_ = other.id_;
        other.scene_ = nullptr;
    }
    return *this;
}

StageHandle::~StageHandle() {
    Reset();
}

void StageHandle::Reset() {
    // The pointer is raw, so an attached handle must be reset or destroyed before its Scene.
    if (scene_ != nullptr) scene_->RemoveStageCallback(id_);
    scene_ = nullptr;
}

Scene::Scene() : random_(std::random_device{}()), language_(ReadDeviceLanguage()) {}

Scene::~Scene() {
    // The objects go first, while the stage list and the services that their components (and the
    // routines these stop) may still call exist.
    std::vector<GameObject*> roots;
    // A snapshot, since destroy callbacks may change roots_. A root they destroy moves to
    // destroyedObjects_, so its pointer here still refers to existing memory.
    for (const auto& r : roots_) roots.push_back(r.get());
    for (GameObject* r : roots) r->RunDestroy();
    roots_.clear();
    destroyedObjects_.clear();
    destroyedComponents_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    if (parent != nullptr) {
        created.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return created;
}

void Scene::Destroy(GameObject& object) {
    // Destroying an object twice in one frame does nothing the second time.
    if (!object.IsAlive()) return;
    // Runs before the detach, so callbacks still find the object in its place in the hierarchy.
    object.RunDestroy();
    std::unique_ptr<GameObject> owned =
        object.parent_ != nullptr ? object.parent_->DetachChild(object) : DetachRoot(object);
    if (owned) destroyedObjects_.push_back(std::move(owned));
}

void Scene::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    component.RunDestroy();
    std::unique_ptr<Component> owned = component.gameObject().DetachComponent(component);
    // The component may be destroying itself from its own Update, so its memory must outlast the
    // call.
    if (owned) destroyedComponents_.push_back(std::move(owned));
}

namespace {

// Depth first, each object before its children, children in order; hidden subtrees are skipped.
GameObject* FindActive(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (size_t i = 0; i < object.childCount(); ++i) {
        if (GameObject* found = FindActive(object.child(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* Scene::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    for (const auto& r : roots_) {
        if (slash == std::string_view::npos) {
            if (GameObject* found = FindActive(*r, nameOrPath)) return found;
            continue;
        }
        // "Canvas/PoseMenu/Slider" needs a root named "Canvas", which is then asked for
        // "PoseMenu/Slider". If that fails, the search goes on to later roots of the same name.
        if (!r->activeInHierarchy() || r->name() != nameOrPath.substr(0, slash)) continue;
        GameObject* found = r->FindChild(nameOrPath.substr(slash + 1));
        if (found != nullptr && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    // Ownership leaves the slot first; erasing a full slot would delete the object.
    std::unique_ptr<GameObject> taken = std::move(*it);
    roots_.erase(it);
    return taken;
}

void Scene::RegisterComponent(Component& component) {
    components_.emplace_back(&component);
}

void Scene::UnregisterComponent(Component&) {
    // The registry holds Refs: a destroyed component reads empty and is pruned at the end of the frame.
}

template <class Call>
void Scene::ForEachUpdatingComponent(Call call) {
    // Components added during this pass, or not started yet, wait for the next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        // Fetched by index each time, because a call may add components and reallocate the vector.
        Component* c = components_[i].Get();
        if (c != nullptr && c->started_ && c->isActiveAndEnabled()) call(*c);
    }
}

void Scene::StartPendingComponents() {
    // Components added by a Start start in the next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = components_[i].Get()) c->RunStartOnce();
    }
}

StageHandle Scene::AddStageCallback(FrameStage stage, std::function<void()> callback) {
    // Ids are not reused, so a handle can only remove its own callback.
    const std::uint64_t id = nextStageId_++;
    stageCallbacks_.push_back({id, stage, std::move(callback)});
    return StageHandle(this, id);
}

void Scene::RemoveStageCallback(std::uint64_t id) {
    for (auto& entry : stageCallbacks_) {
        // Erasing here would shift entries under a RunStage loop whose count is already fixed.
        if (entry.id == id) entry.callback = nullptr;  // compacted at the end of the frame
    }
}

void Scene::RunStage(FrameStage stage) {
    const size_t count = stageCallbacks_.size();
    for (size_t i = 0; i < count; ++i) {
        if (stageCallbacks_[i].stage != stage || !stageCallbacks_[i].callback) continue;
        // A copy: the callback may add or remove callbacks while it runs.
        auto callback = stageCallbacks_[i].callback;
        callback();
    }
}

// Must run outside every pass, as it shrinks the lists that passes index and deletes objects whose
// methods could still be running.
void Scene::FreeDestroyed() {
    destroyedObjects_.clear();
    destroyedComponents_.clear();
    std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
    std::erase_if(stageCallbacks_, [](const StageCallback& s) { return !s.callback; });
}

double Scene::NextDueTime() const {
    if (tweens_.HasActive()) return time_.time;
    double due = std::min(routines_.NextDueTime(), delayedCalls_.NextDueTime());
    for (const Ref<Component>& ref : components_) {
        const Component* c = ref.Get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        if (!c->started_) return time_.time;
        due = std::min(due, c->NextDueTime());
    }
    return due;
}

void Scene::RunFrame(float deltaTime) {
    time_.deltaTime = deltaTime;
    time_.time += deltaTime;
    ++time_.frameCount;

    RunStage(FrameStage::Input);
    StartPendingComponents();

    fixedAccumulator_ += deltaTime;
    const double step = time_.fixedDeltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; another 0.05 then
    // makes three. The tolerance accepts a sum that rounding left just short of a step. The step
    // must be above zero for the loop to end.
    while (fixedAccumulator_ + kTimeTolerance >= step) {
        fixedAccumulator_ -= step;
        ForEachUpdatingComponent([](Component& c) { c.FixedUpdate(); });
    }

    ForEachUpdatingComponent([](Component& c) { c.Update(); });
    routines_.RunRoutinePass();
    delayedCalls_.RunDue();
    RunStage(FrameStage::Animation);
    RunStage(FrameStage::PostAnimation);
    ForEachUpdatingComponent([](Component& c) { c.LateUpdate(); });
    tweens_.Advance();
    RunStage(FrameStage::Render);
    routines_.RunEndOfFramePass();
    FreeDestroyed();
}

}  // namespace kelvaro
