/*
 * Checks how a RectTransform turns anchors, pivot, offsets and scale into a screen rectangle in
 * pixels. A table of cases places one child inside a fixed panel, with a fresh scene for each row.
 * A second test follows scale from the canvas through a panel to its child, then goes back from
 * pixels to units, and the last one covers an object with no canvas. Rectangles are worked out
 * from the canvas downwards, so its pixelSize is set before one is read.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"

namespace kelvaro::ui {
namespace {

struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 localPosition{0.0f};
    glm::vec2 localScale{1.0f};
    ScreenRect expected;
};

// The parent is a 400 × 200 panel whose lower-left corner is at (100, 50) on an 800 × 600 canvas.
TEST(RectTransformTest, PlacesRectanglesFromAnchorsPivotAndTransform) {
    // Size is the anchor span times the parent's size, plus sizeDelta. The pivot lands at its own
    // fraction of the anchor span, then moves by the offsets. In the margin row, 400 − 20 = 380 by
    // 200 − 10 = 190 around the panel's centre (300, 150) gives (110, 55)–(490, 245).
    const RectCase cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 40},
         {},
         {1, 1},
         {{250, 130}, {350, 170}}},
        {"lower-left corner, pivot at its corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {50, 30},
         {},
         {1, 1},
         {{110, 70}, {160, 100}}},
        {"top-right corner, pivot at its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {50, 30},
         {},
         {1, 1},
         {{445, 215}, {495, 245}}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {},
         {1, 1},
         {{110, 55}, {490, 245}}},
        {"stretched across the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 40},
         {},
         {1, 1},
         {{100, 210}, {500, 250}}},
        {"local position moves it",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 0},
         {100, 40},
         {5, -30},
         {1, 1},
         {{265, 100}, {365, 140}}},
        {"scale grows it about the pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {50, 30},
         {},
         {2, 3},
         {{100, 50}, {200, 140}}},
        {"scale about a centred pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 40},
         {},
         {0.5f, 0.5f},
         {{275, 140}, {325, 160}}},
        {"negative scale mirrors it",
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {50, 30},
         {},
         {-1, 1},
         {{50, 50}, {100, 80}}},
    };
    for (const RectCase& c : cases) {
        Scene scene;
        GameObject& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>().pixelSize = {800, 600};
        GameObject& panelObject = scene.CreateObject("Panel", &canvasObject);
        auto& panel = panelObject.AddComponent<RectTransform>();
        // With anchors and pivot at zero, anchoredPosition is the distance from the canvas corner
        // to the panel's own lower-left corner.
        panel.anchorMin = panel.anchorMax = panel.pivot = glm::vec2(0.0f);
        panel.anchoredPosition = {100, 50};
        panel.sizeDelta = {400, 200};

        GameObject& object = scene.CreateObject(c.name, &panelObject);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        // Local position adds to anchoredPosition instead of replacing it: 300 + 10 + 5 puts that
        // row's centre at x = 315. A negative scale flips the rectangle across its pivot, and min
        // must still be the smaller corner.
        object.transform().SetLocalPosition({c.localPosition, 0});
        object.transform().SetLocalScale({c.localScale, 1});

        const std::optional<ScreenRect> placed = rect.screenRect();
        ASSERT_TRUE(placed) << c.name;
        // Exact comparison works here because the inputs are whole numbers or halves, which floats
        // hold without rounding.
        EXPECT_EQ(placed->min, c.expected.min) << c.name;
        EXPECT_EQ(placed->max, c.expected.max) << c.name;
    }
}

TEST(RectTransformTest, CanvasScaleFactorAndParentScaleReachChildren) {
    Scene scene;
    GameObject& canvasObject = scene.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.pixelSize = {800, 600};
    canvas.scaleFactor = 2.0f;  // the canvas is 400 × 300 units
    GameObject& panelObject = scene.CreateObject("Panel", &canvasObject);
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.anchorMin = {0, 0};
    panel.anchorMax = {1, 1};
    panel.sizeDelta = {0, 0};
    // Half scale times the canvas factor of 2 makes one panel unit one pixel. The panel shrinks
    // about the canvas centre (400, 300) to 200–600 by 150–450, while size() still reports the
    // unscaled 400 × 300.
    panelObject.transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject& childObject = scene.CreateObject("Child", &panelObject);
    auto& child = childObject.AddComponent<RectTransform>();
    child.anchorMin = child.anchorMax = child.pivot = glm::vec2(1.0f);
    child.sizeDelta = {40, 20};

    EXPECT_EQ(panel.size(), glm::vec2(400, 300));
    EXPECT_EQ(panel.screenRect()->min, glm::vec2(200, 150));
    EXPECT_EQ(panel.screenRect()->max, glm::vec2(600, 450));
    EXPECT_EQ(child.screenRect()->min, glm::vec2(560, 430));
    EXPECT_EQ(child.screenRect()->max, glm::vec2(600, 450));

    // At one pixel per unit, 40 pixels become 40 units. The point (530, 435) then lies 10 of 40
    // and 5 of 20 pixels in from the new corner (520, 430), hence 0.25 on both axes.
    child.MoveByScreenPixels({-40, 0});
    EXPECT_EQ(child.anchoredPosition, glm::vec2(-40, 0));
    EXPECT_EQ(child.screenRect()->min, glm::vec2(520, 430));
    EXPECT_EQ(*child.ScreenToNormalized({530, 435}), glm::vec2(0.25f, 0.25f));
}

TEST(RectTransformTest, OutsideACanvasThereIsNoRectangle) {
    Scene scene;
    GameObject& loose = scene.CreateObject("Loose");
    auto& rect = loose.AddComponent<RectTransform>();
    // With no canvas above it the optional is empty, so a caller has to test it before reading a
    // corner.
    EXPECT_FALSE(rect.screenRect());
    EXPECT_EQ(rect.size(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace kelvaro::ui
