#include "app/stage/scroll_zoom.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/app/stage/stage_touch_fixture.h"

namespace kelvaro::testing {
namespace {

constexpr glm::vec2 kOnStage{540.0f, 900.0f};
constexpr glm::vec2 kOnPanel{100.0f, 100.0f};  // over the interface panel in the lower-left corner

class ScrollZoomTest : public StageTouchFixture {
protected:
    ScrollZoomTest() {
        GameObject& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<ui::Canvas>().pixelSize = kScreenSize;
        GameObject& panel = scene.CreateObject("Panel", &canvasObject);
        auto& rect = panel.AddComponent<ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        rect.sizeDelta = {200.0f, 200.0f};
        panel.AddComponent<ui::Image>();

        rig.camera->transform().SetLocalPosition({0.2f, 0.3f, -5.0f});
    }

    // The pointer is moved before the wheel event in the same frame, so the notch counts at the
    // new place.
    void WheelAt(glm::vec2 at, float notches) { Frame({MouseMove{at}, Wheel{{0.0f, notches}}}); }
    glm::vec3 CameraLocal() const { return rig.camera->transform().localPosition(); }

    ui::EventSystem events{scene, input};
    ViewerRig rig = MakeViewerRig();
    ScrollZoom& zoom = rig.pivot->AddComponent<ScrollZoom>(*rig.camera, input, events);
};

TEST_F(ScrollZoomTest, EachNotchMovesTheCameraAlongItsViewAndFramesWithoutTheWheelKeepIt) {
    const glm::vec3 pivotBefore = rig.pivot->transform().position();
    const glm::quat turnBefore = rig.pivot->transform().rotation();
    const float distanceBefore = glm::distance(rig.camera->transform().position(), pivotBefore);

    WheelAt(kOnStage, 1.0f);
    EXPECT_NEAR(CameraLocal().z, -4.75f, 1e-5f) << "away from the user: nearer the pivot";
    EXPECT_LT(glm::distance(rig.camera->transform().position(), pivotBefore), distanceBefore);
    Frame();
    EXPECT_NEAR(CameraLocal().z, -4.75f, 1e-5f);
    // One notch is 0.25 units by default: −4.75 − 3 × 0.25 = −5.5. With zoomStep at 1, the half
    // notch further down adds 0.5.
    WheelAt(kOnStage, -3.0f);
    EXPECT_NEAR(CameraLocal().z, -5.5f, 1e-5f) << "towards the user: further away";
    zoom.zoomStep = 1.0f;
    WheelAt(kOnStage, 0.5f);
    EXPECT_NEAR(CameraLocal().z, -5.0f, 1e-5f) << "a fraction of a notch moves as much less";

    EXPECT_NEAR(CameraLocal().x, 0.2f, 1e-6f);
    EXPECT_NEAR(CameraLocal().y, 0.3f, 1e-6f);
    EXPECT_EQ(rig.pivot->transform().position(), pivotBefore);
    EXPECT_EQ(rig.pivot->transform().rotation(), turnBefore);
}

TEST_F(ScrollZoomTest, OverTheInterfaceOrDisabledItDoesNothing) {
    WheelAt(kOnPanel, 1.0f);
    EXPECT_NEAR(CameraLocal().z, -5.0f, 1e-6f) << "the wheel belongs to the interface there";

    zoom.SetEnabled(false);
    WheelAt(kOnStage, 1.0f);
    EXPECT_NEAR(CameraLocal().z, -5.0f, 1e-6f);
    zoom.SetEnabled(true);
    WheelAt(kOnStage, 1.0f);
    // One notch from −5, not two: the notch turned while the component was disabled is lost, not
    // made up for later.
    EXPECT_NEAR(CameraLocal().z, -4.75f, 1e-5f);
}

// The limit of −0.5 holds back zooming in only. Ten notches from −1 would reach 1.5 and stop at
// −0.5. A camera already past the limit, at 0.3, is not pulled back by zooming in, while zooming
// out moves it the usual 0.25 to 0.05.
TEST_F(ScrollZoomTest, TheCameraNeverPassesThroughThePivot) {
    struct Case {
        float startZ;
        float notches;
        float expectedZ;
    };
    const Case cases[] = {
        {-1.0f, 10.0f, -0.5f},                       // stops half a unit in front of the pivot
        {-0.5f, 1.0f, -0.5f},                        // and stays there
        {-0.5f, -1.0f, -0.75f}, {0.3f, 1.0f, 0.3f},  // brought nearer by a pinch: zooming in leaves it
        {0.3f, -1.0f, 0.05f},                        // zooming out takes it back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from z " << c.startZ << ", " << c.notches << " notches");
        // Places the camera anew, so each case starts from its own depth.
        rig.camera->transform().SetLocalPosition({0.0f, 0.0f, c.startZ});
        WheelAt(kOnStage, c.notches);
        EXPECT_NEAR(CameraLocal().z, c.expectedZ, 1e-5f);
    }
}

}  // namespace
}  // namespace kelvaro::testing
