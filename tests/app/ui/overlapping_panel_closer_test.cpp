// A panel opening over another open panel closes that one through its button; panels side by side stay
// open together.
#include "app/ui/overlapping_panel_closer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class OverlappingPanelCloserTest : public ::testing::Test {
protected:
    OverlappingPanelCloserTest() {
        auto& canvas = canvasObject.AddComponent<ui::Canvas>();
        canvas.pixelSize = {1000.0f, 1000.0f};
    }

    // A panel at `left` (its lower-left corner at y 0), 300 × 300, closed, with a button that flips it and
    // counts its presses.
    OverlappingPanelCloser::Panel Panel(const char* name, float left, int& presses) {
        GameObject& panel = scene.CreateObject(name, &canvasObject);
        auto& rect = panel.AddComponent<ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = {left, 0.0f};
        rect.sizeDelta = {300.0f, 300.0f};
        panel.SetActive(false);
        auto& button = scene.CreateObject(std::string(name) + "Button").AddComponent<ui::Button>();
        button.onClick.AddListener([&panel, &presses] {
            ++presses;
            panel.SetActive(!panel.activeSelf());
        });
        return {&panel, &button};
    }

    void Press(const OverlappingPanelCloser::Panel& panel) {
        panel.button->onClick.Invoke();
        scene.RunFrame(kFrame);
    }

    Scene scene;
    GameObject& canvasObject = scene.CreateObject("Canvas");
};

TEST_F(OverlappingPanelCloserTest, TheOpeningPanelClosesAnOverlappingOneThroughItsButton) {
    int firstPresses = 0, secondPresses = 0, besidePresses = 0;
    const OverlappingPanelCloser::Panel first = Panel("First", 0.0f, firstPresses);
    const OverlappingPanelCloser::Panel second =
        Panel("Second", 200.0f, secondPresses);  // overlaps it by 100
    const OverlappingPanelCloser::Panel beside = Panel("Beside", 600.0f, besidePresses);  // clear of both
    scene.CreateObject("Closer").AddComponent<OverlappingPanelCloser>(
        std::vector<OverlappingPanelCloser::Panel>{first, second, beside});
    GameObject& firstPanel = *first.panel;
    GameObject& secondPanel = *second.panel;
    GameObject& besidePanel = *beside.panel;
    scene.RunFrame(kFrame);

    Press(first);
    Press(beside);
    EXPECT_TRUE(firstPanel.activeSelf());
    EXPECT_TRUE(besidePanel.activeSelf()) << "room for both";

    Press(second);
    EXPECT_TRUE(secondPanel.activeSelf());
    EXPECT_FALSE(firstPanel.activeSelf()) << "closed under the second";
    EXPECT_EQ(firstPresses, 2) << "through its own button";
    EXPECT_TRUE(besidePanel.activeSelf());

    Press(first);  // and back: the first closes the second
    EXPECT_TRUE(firstPanel.activeSelf());
    EXPECT_FALSE(secondPanel.activeSelf());
    EXPECT_EQ(secondPresses, 2);
    EXPECT_EQ(besidePresses, 1);
}

}  // namespace
}  // namespace kelvaro
