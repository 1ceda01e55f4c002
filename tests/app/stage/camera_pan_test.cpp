#include "app/stage/camera_pan.h"

#include <gtest/gtest.h>

#include "app/stage/orbit_camera.h"
#include "platform/engine/transform.h"
#include "tests/app/stage/stage_touch_fixture.h"

namespace kelvaro::testing {
namespace {

constexpr float kTolerance = 1e-5f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// The pan sits on the orbit pivot, so that it follows the view.
class CameraPanTest : public StageTouchFixture {
protected:
    CameraPanTest() {
        Frame();  // starts the component
    }

    glm::vec3 CameraWorld() const { return rig.camera->transform().position(); }

    ViewerRig rig = MakeViewerRig();
    CameraPan& pan = rig.pivot->AddComponent<CameraPan>(rig.camera->gameObject(), input);
};

TEST_F(CameraPanTest, TheSceneFollowsTheFirstFinger) {
    glm::vec3 atAnimation{0.0f};
    const StageHandle watch =
        scene.AddStageCallback(FrameStage::Animation, [&] { atAnimation = CameraWorld(); });
    Frame({FingerDown{0, {300.0f, 900.0f}}, FingerDown{1, {700.0f, 900.0f}}});
    const glm::vec2 pivotBefore = OnScreen(*rig.camera, rig.pivot->transform().position());

    // 100 pixels right: 100 × 0.05 × 0.02 = 0.1 units to the camera's left, which is −X from the front.
    Frame({FingerMove{0, {400.0f, 900.0f}}, FingerMove{1, {710.0f, 900.0f}}});
    ExpectNear(CameraWorld(), {-0.1f, 1.0f, 5.0f});
    EXPECT_NEAR(pan.lastSideStep, 0.1f, kTolerance);
    ExpectNear(atAnimation, CameraWorld());  // the pan runs in the ordinary pass, before animation
    EXPECT_GT(OnScreen(*rig.camera, rig.pivot->transform().position()).x, pivotBefore.x + 5.0f);

    // 50 pixels up: the camera goes 0.05 down.
    Frame({FingerMove{0, {400.0f, 950.0f}}, FingerMove{1, {720.0f, 900.0f}}});
    ExpectNear(CameraWorld(), {-0.1f, 0.95f, 5.0f});
    EXPECT_NEAR(pan.lastVerticalStep, -0.05f, kTolerance);
    EXPECT_EQ(pan.beforePoint[0], glm::vec2(400.0f, 950.0f));
    EXPECT_EQ(pan.beforePoint[1], glm::vec2(720.0f, 900.0f));
}

TEST_F(CameraPanTest, MovingOnlyTheFirstFingerZoomsButDoesNotPan) {
    auto& orbit = rig.pivot->AddComponent<OrbitCamera>(*rig.camera, input);
    orbit.pinchZoomSpeed = 1.0f;
    Frame({FingerDown{0, {300.0f, 900.0f}}, FingerDown{1, {700.0f, 900.0f}}});
    Frame({FingerMove{1, {710.0f, 900.0f}}});  // the pinch begins; the first finger has not travelled
    const glm::vec3 before = rig.camera->transform().localPosition();

    Frame({FingerMove{0, {260.0f, 900.0f}}});
    const glm::vec3 zoomed = rig.camera->transform().localPosition();
    EXPECT_NEAR(zoomed.z, before.z + 2.0f, kTolerance) << "40 pixels wider: the camera comes nearer";
    EXPECT_NEAR(zoomed.x, before.x, kTolerance);
    EXPECT_NEAR(zoomed.y, before.y, kTolerance);

    // When the second finger moves, the first finger's travel since the last step pans; the second's own
    // travel (up) does not.
    Frame({FingerMove{1, {710.0f, 940.0f}}});
    const glm::vec3 panned = rig.camera->transform().localPosition();
    EXPECT_NEAR(panned.x, before.x - 0.04f, kTolerance);
    EXPECT_NEAR(panned.y, before.y, kTolerance);
}

TEST_F(CameraPanTest, APanStartsWhenTheSecondFingerLands) {
    const glm::vec3 start = CameraWorld();
    Frame({FingerDown{0, {300.0f, 900.0f}}});
    Frame({FingerMove{0, {500.0f, 700.0f}}});
    ExpectNear(CameraWorld(), start);  // one finger does not pan

    Frame({FingerDown{1, {700.0f, 900.0f}}});
    Frame({FingerMove{1, {720.0f, 920.0f}}});
    ExpectNear(CameraWorld(), start);  // the first finger's travel before the second landed does not count
}

TEST_F(CameraPanTest, StepsTurnByTheCameraYawOnlyAndFollowTheHolderFrame) {
    rig.pivot->transform().SetEulerAngles({20.0f, 180.0f, 0.0f});
    rig.camera->transform().SetLocalEulerAngles({15.0f, 90.0f, 0.0f});
    const Transform& holder = rig.pivot->transform();
    Frame({FingerDown{0, {300.0f, 900.0f}}, FingerDown{1, {700.0f, 900.0f}}});

    // Sideways: 0.1 along the holder's +X, turned 90° about its +Y: along its −Z.
    glm::vec3 expected = CameraWorld() - 0.1f * holder.forward();
    Frame({FingerMove{0, {400.0f, 900.0f}}, FingerMove{1, {710.0f, 900.0f}}});
    ExpectNear(CameraWorld(), expected);

    // Up or down: along the holder's tilted up axis, the camera's own pitch left out.
    expected = CameraWorld() - 0.05f * holder.up();
    Frame({FingerMove{0, {400.0f, 950.0f}}, FingerMove{1, {720.0f, 900.0f}}});
    ExpectNear(CameraWorld(), expected);
}

}  // namespace
}  // namespace kelvaro::testing
