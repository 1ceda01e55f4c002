// Pointer events through the EventSystem: hit order, clicks, hover, drags, selection, 3D taps.
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/input/sphere_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_fixture.h"

namespace kelvaro::ui {
namespace {

class EventSystemTest : public UiFixture {
protected:
    // A button over (x, y)–(x + 100, y + 50) that counts its clicks.
    Button& CountingButton(const char* name, glm::vec2 corner, int& clicks, GameObject* parent = nullptr) {
        // The listener keeps a reference to the caller's counter, so that integer must outlive
        // every click the button can still receive.
        auto& button = Element(name, corner, {100, 50}, parent).AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    int aClicks = 0;
    int bClicks = 0;
    CountingButton("A", {0, 0}, aClicks);
    CountingButton("B", {200, 0}, bClicks);

    // A covers x 0–100 and B covers x 200–300, both over y 0–50, so (90, 40) is still on A, (210,
    // 10) is on B and (500, 500) is on neither.
    struct Case {
        const char* name;
        glm::vec2 press, release;
        int a, b;
    };
    const Case cases[] = {
        {"tap on A", {10, 10}, {10, 10}, 1, 0},
        {"press A, slide within A", {10, 10}, {90, 40}, 1, 0},
        {"press A, release on B", {10, 10}, {210, 10}, 0, 0},
        {"press outside, release on A", {500, 500}, {10, 10}, 0, 0},
        {"press A, release outside", {10, 10}, {500, 500}, 0, 0},
    };
    for (const Case& c : cases) {
        aClicks = bClicks = 0;
        Press(c.press);
        MoveTo(c.release);
        Release(c.release);
        EXPECT_EQ(aClicks, c.a) << c.name;
        EXPECT_EQ(bClicks, c.b) << c.name;
    }

    aClicks = 0;
    // Both events arrive in one batch and must be handled in order; looking just at the state left
    // at the end of the frame would miss the tap.
    Frame({FingerDown{0, {10, 10}}, FingerUp{0, {10, 10}}});  // a tap within one frame
    EXPECT_EQ(aClicks, 1);
    Frame({FingerDown{0, {10, 10}}});
    Frame({FingerCancel{0}});
    EXPECT_EQ(aClicks, 1) << "a cancelled touch clicks nothing";
}

TEST_F(EventSystemTest, LaterSiblingsLieOnTopAndOnlyHitTargetsCount) {
    int lowerClicks = 0;
    int upperClicks = 0;
    CountingButton("Lower", {0, 0}, lowerClicks);
    Button& upper = CountingButton("Upper", {50, 0}, upperClicks);
    // x = 60 lies in both buttons, since Lower spans 0–100 and Upper 50–150, so their order
    // decides which one gets the tap.
    Tap({60, 10});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);

    upper.gameObject().GetComponent<Image>()->raycastTarget = false;
    Tap({60, 10});
    EXPECT_EQ(lowerClicks, 1);

    // A later canvas lies above an earlier one, unless the earlier one sorts higher.
    GameObject& overlayObject = scene.CreateObject("Overlay");
    auto& overlay = overlayObject.AddComponent<Canvas>();
    overlay.pixelSize = {800, 600};
    // Blocker has no button, yet it covers the whole canvas and absorbs the tap, so lowerClicks
    // stays at 1.
    Element("Blocker", {0, 0}, {800, 600}, &overlayObject);
    Tap({60, 10});
    EXPECT_EQ(lowerClicks, 1);
    // The overlay keeps its default order, so 1 puts the fixture's canvas in front and the same
    // tap reaches Lower again.
    canvas.sortOrder = 1;
    Tap({60, 10});
    EXPECT_EQ(lowerClicks, 2);
}

TEST_F(EventSystemTest, FadeGroupsStopHitsWhenTheyBlockNothingOrFadeOut) {
    int backClicks = 0;
    int frontClicks = 0;
    CountingButton("Back", {0, 0}, backClicks);
    GameObject& panel = Element("Panel", {0, 0}, {400, 400});
    CountingButton("Front", {0, 0}, frontClicks, &panel);
    // The group sits on Panel, which itself covers (10, 10). For Back to get a tap, the group has
    // to take Panel out of the hits along with its child Front.
    auto& group = panel.AddComponent<FadeGroup>();

    struct Case {
        const char* name;
        float alpha;
        bool blocksRaycasts;
        bool interactable;
        int front, back;
    };
    // The last row gives 0, 0 where the two before it give 0, 1: a Front that is not interactable
    // still stops the tap from reaching Back.
    const Case cases[] = {
        {"plain", 1.0f, true, true, 1, 0},
        {"half faded still takes taps", 0.5f, true, true, 1, 0},
        {"let through", 1.0f, false, true, 0, 1},
        {"faded out", 0.0f, true, true, 0, 1},
        {"not interactable: hit but not clicked", 1.0f, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        group.alpha = c.alpha;
        group.blocksRaycasts = c.blocksRaycasts;
        group.interactable = c.interactable;
        frontClicks = backClicks = 0;
        Tap({10, 10});
        EXPECT_EQ(frontClicks, c.front) << c.name;
        EXPECT_EQ(backClicks, c.back) << c.name;
    }
}

TEST_F(EventSystemTest, IsPointerOverUIForThePointerAndForEachFinger) {
    Element("Menu", {0, 0}, {100, 600});
    // Menu spans x 0–100, so finger 0 is on it and finger 1 is not. Finger 1 stays down for the
    // rest of the test.
    Frame({FingerDown{0, {50, 300}}, FingerDown{1, {400, 300}}});
    EXPECT_TRUE(events.IsPointerOverUI());
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_FALSE(events.IsPointerOverUI(1));
    EXPECT_FALSE(events.IsPointerOverUI(2)) << "no such finger";

    Frame({FingerUp{0, {50, 300}}});
    EXPECT_TRUE(events.IsPointerOverUI()) << "the frame the finger lifts still counts";
    Frame();
    EXPECT_FALSE(events.IsPointerOverUI()) << "a lifted finger is over nothing";

    Frame({MouseMove{{50, 50}}});
    EXPECT_TRUE(events.IsPointerOverUI()) << "a mouse hovers";
    Frame({MouseMove{{500, 50}}});
    EXPECT_FALSE(events.IsPointerOverUI());
}

TEST_F(EventSystemTest, EnterAndExitReachTheElementAndItsParentsButNotTheOneUnderneath) {
    std::vector<std::string> heard;
    auto listen = [&](GameObject& object, const std::string& name) {
        auto& trigger = object.AddComponent<EventTrigger>();
        // The name is copied into each listener because the parameter may refer to a temporary
        // string that is gone once listen returns.
        trigger.onPointerEnter.AddListener(
            [&heard, name](const PointerEventData&) { heard.push_back("enter " + name); });
        trigger.onPointerExit.AddListener(
            [&heard, name](const PointerEventData&) { heard.push_back("exit " + name); });
    };
    GameObject& list = Element("List", {0, 0}, {200, 200});
    GameObject& item = Element("Item", {0, 0}, {200, 50}, &list);
    GameObject& below = Element("Below", {300, 0}, {100, 100});
    listen(list, "list");
    listen(item, "item");
    listen(below, "below");

    // (10, 10) is on Item and so inside its parent List; the child hears the enter first. (10,
    // 100) is past Item's y range of 0–50 but still on List, so just Item hears an exit. (310, 10)
    // leaves List for Below, and the release causes the final exit.
    Press({10, 10});
    MoveTo({10, 100});
    MoveTo({310, 10});
    Release({310, 10});
    EXPECT_EQ(heard, (std::vector<std::string>{"enter item", "enter list", "exit item", "exit list",
                                               "enter below", "exit below"}));
}

TEST_F(EventSystemTest, AControlThatDisappearsLosesHoverAndPressAtOnce) {
    int clicks = 0;
    Button& button = CountingButton("Close", {0, 0}, clicks);
    Press({10, 10});
    EXPECT_EQ(events.pressed(), &button.gameObject());
    EXPECT_EQ(events.StateOf(button), SelectionState::Pressed);

    button.gameObject().SetActive(false);
    // This frame drops hover and press while the control is inactive. Turning it back on before
    // the release shows that the lost press, not an inactive button, is why no click comes.
    Frame();
    EXPECT_EQ(events.pressed(), nullptr);
    EXPECT_EQ(events.hovered(), nullptr);
    button.gameObject().SetActive(true);
    Release({10, 10});
    EXPECT_EQ(clicks, 0) << "the press was lost with the control";

    // A click handler that destroys its own button ends the gesture cleanly.
    button.onClick.AddListener([&] { scene.Destroy(button.gameObject()); });
    // The counting listener was added first and still runs, giving 1. After this tap the button
    // reference may dangle, so the remaining checks go through events alone.
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    Frame();
    EXPECT_EQ(events.pressed(), nullptr);
    EXPECT_EQ(events.currentSelected(), nullptr);
}

TEST_F(EventSystemTest, PressingSelectsTheControlAndDraggingASliderMapsThePointerToItsValue) {
    GameObject& object = Element("Weight", {100, 100}, {200, 20});
    auto& slider = object.AddComponent<Slider>();
    slider.SetMaxValue(100.0f);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The slider spans x 100–300, so 150 is a quarter of the way and gives 25 out of 100. Each
    // pixel is worth 0.5, which makes 152 give 26.
    Press({150, 110});
    EXPECT_EQ(events.currentSelected(), &object);
    EXPECT_FLOAT_EQ(slider.value(), 25.0f);
    MoveTo({152, 110});  // a slider follows from the first pixel
    EXPECT_FLOAT_EQ(slider.value(), 26.0f);
    MoveTo({900, 500});  // beyond its end, even off the slider
    EXPECT_FLOAT_EQ(slider.value(), 100.0f);
    Release({900, 500});
    // The press and the two moves report once each; the release at the last position changes
    // nothing and adds no fourth value.
    EXPECT_EQ(heard, (std::vector<float>{25.0f, 26.0f, 100.0f}));

    slider.interactable = false;
    // On a usable slider x = 110 would map to 5. The tap also clears the selection left by the
    // earlier press.
    Tap({110, 110});
    EXPECT_FLOAT_EQ(slider.value(), 100.0f);
    EXPECT_EQ(events.currentSelected(), nullptr) << "a control that cannot be used is not selected";
}

TEST_F(EventSystemTest, TapsReachSphereCollidersWhereNoInterfaceIsInTheWay) {
    std::vector<std::string> tapped;
    auto sphere = [&](const char* name, glm::vec3 position) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().radius = 0.5f;
        object.AddComponent<EventTrigger>().onPointerClick.AddListener(
            [&tapped, name](const PointerEventData&) { tapped.push_back(name); });
    };
    // The farther sphere is created first, so a search that stopped at the first hit would report
    // the wrong one.
    sphere("far", {0, 0, -3});
    sphere("near", {0, 0, 0});
    CameraGeometry camera;
    // From z = 10 the view looks along −z, so the ray through the screen centre (400, 300) meets
    // near at distance 9.5 and far at 12.5.
    camera.view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
    camera.projection = glm::perspective(glm::radians(60.0f), 800.0f / 600.0f, 0.1f, 100.0f);
    camera.viewport = {0, 0, 800, 600};

    Tap({400, 300});
    EXPECT_TRUE(tapped.empty()) << "no world camera yet";
    // The callback reads camera by reference, so camera must stay alive while taps are still being
    // processed.
    events.SetWorldCamera([&] { return std::optional<CameraGeometry>(camera); });
    Tap({400, 300});
    EXPECT_EQ(tapped, (std::vector<std::string>{"near"}));
    EXPECT_FALSE(events.IsPointerOverUI());

    // Panel covers (400, 300) and has no click listener, yet it keeps the tap from the spheres.
    Element("Panel", {350, 250}, {100, 100});
    Tap({400, 300});
    EXPECT_EQ(tapped.size(), 1u) << "the interface comes first";
}

}  // namespace
}  // namespace kelvaro::ui
