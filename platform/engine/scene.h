// The scene: owns every object, runs the frame, and holds the services every component shares: the
// routine scheduler, the delayed calls, the tweens, the random source and the device language.
//
// One frame (RunFrame), in this order:
//   1. the clock advances;
//   2. Input stage callbacks (the host feeds input here);
//   3. Start of components that have not started;
//   4. FixedUpdate, zero or more times, once per whole fixed step (0.02 s) accumulated;
//   5. Update;
//   6. routines whose wait is over (frames, seconds, conditions, tasks);
//   7. delayed calls that are due;
//   8. Animation stage callbacks (controllers evaluate clips and write poses);
//   9. PostAnimation stage callbacks (work that must see this frame's pose: spring bones);
//  10. LateUpdate;
//  11. tweens;
//  12. Render stage callbacks;
//  13. routines waiting for the end of the frame;
//  14. objects destroyed during the frame are freed.
// Per-frame calls (4, 5, 10) reach only components whose Start has run, so a component added during a
// frame gets its first calls in the next one, after its Start.
// Destroy() ends an object's life at once (its Refs read empty, OnDisable/OnDestroy run), takes it
// out of the hierarchy, and frees its memory at the end of the frame.
//
// Extensions are per-scene state that a layer above the engine keeps with the scene (the renderer's registry
// of what it draws): one of each type, made on first use, destroyed with the scene after its objects. Two
// scenes never share one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/delayed_calls.h"
#include "platform/engine/frame_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/language.h"
#include "platform/engine/random.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/tween.h"

namespace kelvaro {

enum class FrameStage { Input, Animation, PostAnimation, Render };

class Scene;

// Base of a scene extension; the type is made from the Scene it belongs to.
class SceneExtension {
public:
    virtual ~SceneExtension() = default;
};

// Keeps a stage callback registered for as long as it lives.
class StageHandle {
public:
    StageHandle() = default;
    StageHandle(StageHandle&& other) noexcept;
    StageHandle& operator=(StageHandle&& other) noexcept;
    StageHandle(const StageHandle&) = delete;
    StageHandle& operator=(const StageHandle&) = delete;
    ~StageHandle();
    void Reset();

private:
    friend class Scene;
    StageHandle(Scene* scene, std::uint64_t id) : scene_(scene), id_(id) {}
    Scene* scene_ = nullptr;
    std::uint64_t id_ = 0;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object under parent (nullptr: the top of the scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    size_t rootCount() const { return roots_.size(); }
    GameObject& root(size_t index) const { return *roots_.at(index); }
    // The first active object with this name, searching the top objects and their subtrees in order.
    // A name with '/' is a path from a top object ("Canvas/PoseMenu/Slider").
    GameObject* Find(std::string_view nameOrPath) const;

    const FrameTime& time() const { return time_; }
    void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }

    void RunFrame(float deltaTime);
    // The scene time by which the next frame must run for nothing to come due late (the current time or
    // earlier: the next frame): waiting routines, delayed calls, moving tweens, components not started
    // yet and components' own timers (Component::NextDueTime). kNeverDue when nothing is waiting.
    double NextDueTime() const;

    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    TweenRunner& tweens() { return tweens_; }
    // Seeded from the system at start; tests seed it (random().SetSeed) for a repeatable run.
    Random& random() { return random_; }
    const DeviceLanguage& language() const { return language_; }
    void SetLanguage(DeviceLanguage language) { language_ = std::move(language); }

    [[nodiscard]] StageHandle AddStageCallback(FrameStage stage, std::function<void()> callback);

    // Counts the moves of objects to another parent: while it stays the same, so does the scene walk order
    // of the objects already there.
    std::uint64_t hierarchyRevision() const { return hierarchyRevision_; }

    template <class T>
    T& Extension() {
        static_assert(std::is_base_of_v<SceneExtension, T>, "an extension derives from SceneExtension");
        if (T* found = FindExtension<T>()) return *found;
        auto made = std::make_unique<T>(*this);
        T& added = *made;
        extensions_.push_back({&kExtensionKey<T>, std::move(made)});
        return added;
    }
    // The extension, or nullptr while nothing has made it.
    template <class T>
    T* FindExtension() const {
        for (const auto& entry : extensions_) {
            if (entry.key == &kExtensionKey<T>) return static_cast<T*>(entry.extension.get());
        }
        return nullptr;
    }

private:
    friend class GameObject;
    friend class Component;
    friend class StageHandle;

    // One address per extension type names it, without run-time type information.
    template <class T>
    static constexpr char kExtensionKey = 0;
    struct ExtensionEntry {
        const char* key;
        std::unique_ptr<SceneExtension> extension;
    };
    struct StageCallback {
        std::uint64_t id;
        FrameStage stage;
        std::function<void()> callback;
    };

    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);
    void RemoveStageCallback(std::uint64_t id);
    void RunStage(FrameStage stage);
    template <class Call>
    void ForEachUpdatingComponent(Call call);
    void StartPendingComponents();
    void FreeDestroyed();

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> components_;  // in the order they were added
    std::vector<std::unique_ptr<GameObject>> destroyedObjects_;
    std::vector<std::unique_ptr<Component>> destroyedComponents_;
    std::vector<StageCallback> stageCallbacks_;
    std::uint64_t nextStageId_ = 1;
    std::uint64_t hierarchyRevision_ = 0;
    std::vector<ExtensionEntry> extensions_;
    FrameTime time_;
    double fixedAccumulator_ = 0.0;
    RoutineScheduler routines_{time_};
    DelayedCalls delayedCalls_{time_};
    TweenRunner tweens_{time_};
    Random random_;
    DeviceLanguage language_;
};

}  // namespace kelvaro
