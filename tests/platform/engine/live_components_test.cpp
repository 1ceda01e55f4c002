// The live components of a kind, kept in scene walk order by the components themselves, and the scene
// extensions that hold such lists per scene.
#include "platform/engine/live_components.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Tracked;

struct TrackedList : SceneExtension {
    explicit TrackedList(const Scene& scene) : live(scene) {}
    LiveComponents<Tracked> live;
};

class Tracked : public Component {
public:
    explicit Tracked(std::string label) : label(std::move(label)) {}
    std::string label;

protected:
    void OnEnable() override { scene().Extension<TrackedList>().live.Join(*this); }
    void OnDisable() override { scene().Extension<TrackedList>().live.Leave(*this); }
};

std::vector<std::string> Listed(Scene& scene) {
    std::vector<std::string> labels;
    for (const Tracked* t : scene.Extension<TrackedList>().live.InSceneOrder()) labels.push_back(t->label);
    return labels;
}

std::vector<std::string> Walked(const Scene& scene) {
    std::vector<std::string> labels;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        for (const Tracked* t : scene.root(i).GetComponentsInChildren<Tracked>()) labels.push_back(t->label);
    }
    return labels;
}

TEST(LiveComponentsTest, KeepTheSceneWalkOrderWhateverTheOrderOfCreationAndMoves) {
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    b.AddComponent<Tracked>("b");
    GameObject& deep = scene.CreateObject("Deep", &scene.CreateObject("A1", &a));
    deep.AddComponent<Tracked>("deep");
    a.AddComponent<Tracked>("a1");
    a.AddComponent<Tracked>("a2");
    scene.CreateObject("A2", &a).AddComponent<Tracked>("a-second-child");
    EXPECT_THAT(Listed(scene), ElementsAre("a1", "a2", "deep", "a-second-child", "b"));

    // Moves change the walk order of members that stayed live.
    b.SetParent(&deep);
    EXPECT_THAT(Listed(scene), ElementsAre("a1", "a2", "deep", "b", "a-second-child"));
    deep.SetParent(nullptr);
    EXPECT_THAT(Listed(scene), ElementsAre("a1", "a2", "a-second-child", "deep", "b"));
    EXPECT_EQ(Listed(scene), Walked(scene));
}

TEST(LiveComponentsTest, DisabledHiddenAndDestroyedComponentsLeaveAndComeBackWhereTheyBelong) {
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    auto& first = scene.CreateObject("First", &parent).AddComponent<Tracked>("first");
    GameObject& second = scene.CreateObject("Second", &parent);
    second.AddComponent<Tracked>("second");
    auto& third = scene.CreateObject("Third").AddComponent<Tracked>("third");

    first.SetEnabled(false);
    EXPECT_THAT(Listed(scene), ElementsAre("second", "third"));
    first.SetEnabled(true);
    EXPECT_THAT(Listed(scene), ElementsAre("first", "second", "third"));

    parent.SetActive(false);
    EXPECT_THAT(Listed(scene), ElementsAre("third"));
    // A disabled component stays out when its object shows again.
    first.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_THAT(Listed(scene), ElementsAre("second", "third"));
    first.SetEnabled(true);
    EXPECT_EQ(Listed(scene), Walked(scene));

    scene.Destroy(second);
    scene.Destroy(third);
    EXPECT_THAT(Listed(scene), ElementsAre("first"));
    scene.Destroy(parent);
    EXPECT_THAT(Listed(scene), IsEmpty());
}

TEST(SceneExtensionTest, EachSceneHasItsOwnMadeOnFirstUse) {
    Scene one;
    Scene two;
    EXPECT_EQ(one.FindExtension<TrackedList>(), nullptr);
    one.CreateObject("Only in one").AddComponent<Tracked>("one");
    TrackedList* made = one.FindExtension<TrackedList>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&one.Extension<TrackedList>(), made);
    EXPECT_EQ(two.FindExtension<TrackedList>(), nullptr);
    EXPECT_NE(&two.Extension<TrackedList>(), made);
    EXPECT_THAT(Listed(two), IsEmpty());
    EXPECT_THAT(Listed(one), ElementsAre("one"));
}

}  // namespace
}  // namespace kelvaro
