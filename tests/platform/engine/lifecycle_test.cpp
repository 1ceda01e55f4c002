// Components' lifecycle, references to destroyed objects, and finding objects by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/engine/engine_test_support.h"

namespace kelvaro {
namespace {

using ::testing::ElementsAre;
using testing::EventLog;
using ::testing::IsEmpty;
using testing::LoggingComponent;

constexpr float kFrame = 1.0f / 60.0f;

// Adds a second component from its Start: the newcomer must still start before its first update.
class Spawner : public LoggingComponent {
public:
    using LoggingComponent::LoggingComponent;
    EventLog* spawnLog = nullptr;

protected:
    void Start() override {
        LoggingComponent::Start();
        gameObject().scene().CreateObject("Spawned").AddComponent<LoggingComponent>(*spawnLog);
    }
};

TEST(Lifecycle, StartRunsBeforeTheFirstUpdateEvenForComponentsAddedDuringAFrame) {
    EventLog log;  // declared first: the scene's components write to it until the scene is gone
    EventLog spawned;
    Scene scene;
    scene.CreateObject("A").AddComponent<Spawner>(log).spawnLog = &spawned;
    EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable"));

    scene.RunFrame(kFrame);
    EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
    // Added by a Start: no per-frame calls in this frame, since it has not started yet.
    EXPECT_THAT(spawned, ElementsAre("Spawned.Awake", "Spawned.OnEnable"));

    spawned.clear();
    scene.RunFrame(kFrame);
    EXPECT_THAT(spawned,
                ElementsAre("Spawned.Start", "Spawned.FixedUpdate", "Spawned.Update", "Spawned.LateUpdate"));
}

TEST(Lifecycle, ADisabledComponentGetsNoPerFrameCalls) {
    EventLog log;  // declared first: the scene's components write to it until the scene is gone
    Scene scene;
    auto& component = scene.CreateObject("A").AddComponent<LoggingComponent>(log);
    component.SetEnabled(false);
    log.clear();

    scene.RunFrame(0.05f);  // long enough for two fixed steps
    EXPECT_THAT(log, IsEmpty());

    component.SetEnabled(true);
    scene.RunFrame(0.02f);
    EXPECT_THAT(log, ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST(Lifecycle, ShowingEntersParentFirstAndHidingLeavesChildrenFirst) {
    EventLog log;  // declared first: the scene's components write to it until the scene is gone
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    GameObject& grandchild = scene.CreateObject("Grandchild", &child);
    parent.SetActive(false);
    for (GameObject* object : {&parent, &child, &grandchild}) object->AddComponent<LoggingComponent>(log);
    EXPECT_THAT(log, IsEmpty());  // nothing wakes inside a hidden subtree

    parent.SetActive(true);
    EXPECT_THAT(log, ElementsAre("Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable",
                                 "Grandchild.Awake", "Grandchild.OnEnable"));

    log.clear();
    parent.SetActive(false);
    EXPECT_THAT(log, ElementsAre("Grandchild.OnDisable", "Child.OnDisable", "Parent.OnDisable"));

    log.clear();
    child.SetActive(false);  // inside an already hidden subtree: no change of state, no calls
    parent.SetActive(true);
    EXPECT_THAT(log, ElementsAre("Parent.OnEnable"));
}

TEST(Lifecycle, DestroyingAnObjectEndsItsSubtreeChildrenFirst) {
    EventLog log;  // declared first: the scene's components write to it until the scene is gone
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    parent.AddComponent<LoggingComponent>(log);
    scene.CreateObject("Child", &parent).AddComponent<LoggingComponent>(log);
    log.clear();

    scene.Destroy(parent);
    EXPECT_THAT(log,
                ElementsAre("Child.OnDisable", "Child.OnDestroy", "Parent.OnDisable", "Parent.OnDestroy"));
    log.clear();
    scene.RunFrame(kFrame);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST(Ref, ReadsEmptyOnceItsObjectIsDestroyed) {
    EventLog log;  // declared first: the scene's components write to it until the scene is gone
    Scene scene;
    GameObject& avatar = scene.CreateObject("Avatar");
    GameObject& hips = scene.CreateObject("Hips", &avatar);
    GameObject& face = scene.CreateObject("Face", &avatar);
    Ref<GameObject> avatarRef = avatar;
    Ref<GameObject> hipsRef = hips;
    Ref<LoggingComponent> faceComponent = &face.AddComponent<LoggingComponent>(log);
    Ref<Component> asBase = faceComponent;
    Ref<LoggingComponent> avatarComponent = &avatar.AddComponent<LoggingComponent>(log);

    scene.Destroy(*avatarComponent);  // the component alone
    EXPECT_FALSE(avatarComponent);
    EXPECT_TRUE(avatarRef);
    EXPECT_EQ(avatar.GetComponent<LoggingComponent>(), nullptr);

    scene.Destroy(avatar);  // the object, with its children and their components
    for (bool alive : {bool(avatarRef), bool(hipsRef), bool(faceComponent), bool(asBase)})
        EXPECT_FALSE(alive);
    EXPECT_EQ(avatarRef.Get(), nullptr);

    scene.RunFrame(kFrame);  // memory freed: the Refs still read empty
    EXPECT_EQ(hipsRef.Get(), nullptr);
    EXPECT_EQ(faceComponent.Get(), nullptr);
}

TEST(SceneFind, SearchesDepthFirstInOrderAndSkipsHiddenObjects) {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& menu = scene.CreateObject("Menu", &canvas);
    GameObject& deepButton = scene.CreateObject("Button", &menu);
    GameObject& laterButton = scene.CreateObject("Button", &canvas);
    GameObject& hidden = scene.CreateObject("Hidden", &canvas);
    scene.CreateObject("Secret", &hidden);
    hidden.SetActive(false);

    EXPECT_EQ(scene.Find("Button"), &deepButton);  // the first child's subtree comes first
    EXPECT_EQ(scene.Find("Canvas/Button"), &laterButton);
    EXPECT_EQ(scene.Find("Canvas/Menu/Button"), &deepButton);
    EXPECT_EQ(scene.Find("Hidden"), nullptr);
    EXPECT_EQ(scene.Find("Secret"), nullptr);
    deepButton.SetActive(false);
    EXPECT_EQ(scene.Find("Button"), &laterButton);
}

}  // namespace
}  // namespace kelvaro
