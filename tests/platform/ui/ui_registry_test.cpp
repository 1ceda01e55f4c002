// The scene's interface registry: what drawing and hit testing read instead of walking the scene, in the
// order a walk gives, per scene.
#include "platform/ui/ui_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/ui_raycaster.h"
#include "tests/platform/ui/ui_fixture.h"

namespace kelvaro::ui {
namespace {

bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        if (at->GetComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

void Describe(std::vector<std::string>& into, const Canvas& canvas, const std::vector<Graphic*>& graphics,
              const std::vector<const Selectable*>& controls) {
    into.push_back("canvas " + canvas.gameObject().name());
    for (const Graphic* g : graphics) into.push_back("graphic " + g->gameObject().name());
    for (const Selectable* c : controls) into.push_back("control " + c->gameObject().name());
}

// The interface as found by walking the whole scene: top canvases by sortOrder, then scene order, each with
// the enabled graphics and controls of its subtree.
std::vector<std::string> Walked(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        for (Canvas* c : scene.root(i).GetComponentsInChildren<Canvas>()) {
            if (c->enabled() && !HasCanvasAbove(c->gameObject())) canvases.push_back(c);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<std::string> found;
    for (const Canvas* canvas : canvases) {
        std::vector<Graphic*> graphics = canvas->gameObject().GetComponentsInChildren<Graphic>();
        std::erase_if(graphics, [](const Graphic* g) { return !g->enabled(); });
        std::vector<const Selectable*> controls;
        for (const Selectable* c : canvas->gameObject().GetComponentsInChildren<Selectable>()) {
            if (c->enabled()) controls.push_back(c);
        }
        Describe(found, *canvas, graphics, controls);
    }
    return found;
}

std::vector<std::string> Registered(const Scene& scene) {
    std::vector<std::string> found;
    const UiRegistry* registry = UiRegistry::Find(scene);
    if (registry == nullptr) return found;
    for (const CanvasLayer& layer : registry->InDrawOrder()) {
        Describe(found, *layer.canvas, {layer.graphics.begin(), layer.graphics.end()},
                 {layer.controls.begin(), layer.controls.end()});
    }
    return found;
}

using UiRegistryTest = UiFixture;

TEST_F(UiRegistryTest, DrawOrderIsTheSceneWalkOrderThroughMovesNestingAndSortOrder) {
    GameObject& panel = Element("Panel", {0, 0}, {200, 200});
    GameObject& row = Element("Row", {0, 0}, {100, 40}, &panel);
    row.AddComponent<Button>();
    Element("Row Label", {0, 0}, {100, 40}, &row);
    GameObject& footer = Element("Footer", {0, 100}, {200, 40});
    footer.AddComponent<Button>();

    // A second top canvas whose object carries a graphic added before its Canvas.
    GameObject& sideObject = scene.CreateObject("Side");
    sideObject.AddComponent<Image>();
    sideObject.AddComponent<Canvas>();
    Element("Side Item", {0, 0}, {50, 50}, &sideObject);
    // A canvas inside the first one adds nothing of its own.
    GameObject& inner = Element("Inner", {10, 10}, {50, 50}, &panel);
    Canvas& innerCanvas = inner.AddComponent<Canvas>();
    // Objects outside every canvas are not part of the interface.
    GameObject& loose = scene.CreateObject("Loose");
    loose.AddComponent<Image>();

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as built", [] {}},
        {"row moves after the footer", [&] { row.SetParent(&footer); }},
        {"row moves to the other canvas", [&] { row.SetParent(&sideObject); }},
        {"the first canvas sorts above", [&] { canvas.sortOrder = 2; }},
        {"the side canvas sorts above again", [&] { sideObject.GetComponent<Canvas>()->sortOrder = 3; }},
        {"the inner canvas is disabled", [&] { innerCanvas.SetEnabled(false); }},
        {"the inner canvas moves to the top of the scene",
         [&] {
             innerCanvas.SetEnabled(true);
             inner.SetParent(nullptr);
         }},
        {"the loose object moves into a canvas", [&] { loose.SetParent(&panel); }},
        {"the side canvas moves under the inner one", [&] { sideObject.SetParent(&inner); }},
        {"a disabled canvas above the inner one",
         [&] {
             GameObject& holder = scene.CreateObject("Holder");
             holder.AddComponent<Canvas>().SetEnabled(false);
             inner.SetParent(&holder);
         }},
        {"the footer's control and graphic are disabled",
         [&] {
             footer.GetComponent<Button>()->SetEnabled(false);
             footer.GetComponent<Image>()->SetEnabled(false);
         }},
        {"the first canvas is disabled", [&] { canvas.SetEnabled(false); }},
        {"the canvas above the inner one is destroyed",
         [&] { scene.Destroy(*scene.Find("Holder")->GetComponent<Canvas>()); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        EXPECT_EQ(Registered(scene), Walked(scene));
    }
    EXPECT_THAT(Registered(scene),
                ::testing::ElementsAre("canvas Inner", "graphic Inner", "graphic Side", "graphic Side Item",
                                       "graphic Row", "graphic Row Label", "control Row"));
}

TEST_F(UiRegistryTest, AHiddenDisabledOrDestroyedControlIsNeitherDrawnNorHitUntilShownAgain) {
    struct Case {
        const char* name;
        std::function<void(Button&)> hide;
        std::function<void(Button&)> show;  // none: it cannot come back
        bool controlStays = false;          // only its graphic goes
    };
    const Case cases[] = {
        {"object hidden", [](Button& b) { b.gameObject().SetActive(false); },
         [](Button& b) { b.gameObject().SetActive(true); }},
        {"parent hidden", [](Button& b) { b.gameObject().parent()->SetActive(false); },
         [](Button& b) { b.gameObject().parent()->SetActive(true); }},
        {"graphic disabled", [](Button& b) { b.targetGraphic->SetEnabled(false); },
         [](Button& b) { b.targetGraphic->SetEnabled(true); }, true},
        {"canvas disabled", [this](Button&) { canvas.SetEnabled(false); },
         [this](Button&) { canvas.SetEnabled(true); }},
        {"object destroyed", [this](Button& b) { scene.Destroy(b.gameObject()); }, nullptr},
    };
    const glm::vec2 centre(50, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& below = Element("Below", {0, 0}, {100, 40});
        GameObject& holder = Element("Holder", {0, 0}, {100, 40}, nullptr, false);
        auto& button = Element("Button", {0, 0}, {100, 40}, &holder).AddComponent<Button>();
        button.targetGraphic = button.gameObject().GetComponent<Image>();
        int clicks = 0;
        button.onClick.AddListener([&clicks] { ++clicks; });
        const std::vector<std::string> shown = Registered(scene);
        EXPECT_THAT(shown, ::testing::IsSupersetOf({"graphic Button", "control Button"}));
        EXPECT_EQ(RaycastGraphics(scene, centre), button.targetGraphic.Get());

        c.hide(button);
        EXPECT_THAT(Registered(scene), ::testing::Not(::testing::Contains("graphic Button")));
        EXPECT_EQ(std::ranges::count(Registered(scene), "control Button"), c.controlStays ? 1 : 0);
        const Graphic* hit = RaycastGraphics(scene, centre);
        EXPECT_TRUE(hit == nullptr || &hit->gameObject() == &below) << "the pointer reaches what lies below";
        Tap(centre);
        EXPECT_EQ(clicks, 0);

        if (c.show) {
            c.show(button);
            EXPECT_EQ(Registered(scene), shown);
            EXPECT_EQ(RaycastGraphics(scene, centre), button.targetGraphic.Get());
            Tap(centre);
            EXPECT_EQ(clicks, 1);
        }
        scene.Destroy(holder);
        scene.Destroy(below);
    }
    EXPECT_EQ(Registered(scene), std::vector<std::string>{"canvas Canvas"});
}

TEST(UiRegistrySceneTest, TwoScenesSideBySideKeepTheirOwnInterfaces) {
    struct World {
        Scene scene;
        GameObject& canvasObject = scene.CreateObject("Canvas");
        GameObject& item = scene.CreateObject("Item", &canvasObject);

        World() {
            canvasObject.AddComponent<Canvas>().pixelSize = {800, 600};
            auto& rect = item.AddComponent<RectTransform>();
            rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
            rect.sizeDelta = {100, 100};
            item.AddComponent<Image>();
        }
    };
    World one;
    World two;
    Scene empty;
    const glm::vec2 inside(50, 50);
    EXPECT_EQ(RaycastGraphics(empty, inside), nullptr);
    EXPECT_EQ(UiRegistry::Find(empty), nullptr);
    ASSERT_NE(UiRegistry::Find(one.scene), UiRegistry::Find(two.scene));
    EXPECT_EQ(RaycastGraphics(one.scene, inside), one.item.GetComponent<Image>());
    EXPECT_EQ(RaycastGraphics(two.scene, inside), two.item.GetComponent<Image>());

    one.item.SetActive(false);
    EXPECT_EQ(RaycastGraphics(one.scene, inside), nullptr);
    EXPECT_EQ(RaycastGraphics(two.scene, inside), two.item.GetComponent<Image>());
    two.scene.Destroy(two.canvasObject);
    one.item.SetActive(true);
    EXPECT_EQ(RaycastGraphics(one.scene, inside), one.item.GetComponent<Image>());
    EXPECT_EQ(RaycastGraphics(two.scene, inside), nullptr);
}

}  // namespace
}  // namespace kelvaro::ui
