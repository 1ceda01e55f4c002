#include "app/stage/orbit_camera.h"

#include <gtest/gtest.h>

#include "tests/app/stage/stage_touch_fixture.h"

namespace kelvaro::testing {
namespace {

constexpr float kAngleTolerance = 1e-3f;
constexpr glm::vec2 kStart{540.0f, 900.0f};

class OrbitCameraTest : public StageTouchFixture {
protected:
    OrbitCameraTest() {
        Frame();  // starts the component
    }

    glm::vec3 PivotAngles() const { return rig.pivot->transform().eulerAngles(); }
    glm::vec3 CameraLocal() const { return rig.camera->transform().localPosition(); }

    void Drag(glm::vec2 travel) {
        Frame({FingerDown{0, kStart}});
        Frame({FingerMove{0, kStart + travel}});
        Frame({FingerUp{0, kStart + travel}});
    }

    ViewerRig rig = MakeViewerRig();
    OrbitCamera& orbit = rig.pivot->AddComponent<OrbitCamera>(*rig.camera, input);
};

TEST_F(OrbitCameraTest, DragTurnsTheModelWithTheFinger) {
    const glm::vec3 front{0.0f, 1.0f, 0.3f};  // a point on the avatar's front, facing the camera
    const glm::vec2 centreBefore = OnScreen(*rig.camera, {0.0f, 1.0f, 0.0f});
    ASSERT_NEAR(OnScreen(*rig.camera, front).x, centreBefore.x, 0.5f);

    Frame({FingerDown{0, kStart}});
    Frame({FingerMove{0, kStart + glm::vec2(100.0f, -50.0f)}});

    // 30° per 100 pixels: 30° of yaw, and 15° of pitch that looks down on the avatar.
    EXPECT_NEAR(PivotAngles().x, 15.0f, kAngleTolerance);
    EXPECT_NEAR(PivotAngles().y, 150.0f, kAngleTolerance);
    EXPECT_NEAR(PivotAngles().z, 0.0f, kAngleTolerance);
    const glm::vec2 centre = OnScreen(*rig.camera, {0.0f, 1.0f, 0.0f});
    EXPECT_GT(OnScreen(*rig.camera, front).x, centre.x + 20.0f) << "the front turned to the right";
    EXPECT_LT(OnScreen(*rig.camera, front).y, centre.y - 5.0f) << "the front tipped down";
    EXPECT_TRUE(orbit.isMouseDown);

    Frame({FingerUp{0, kStart + glm::vec2(100.0f, -50.0f)}});
    EXPECT_FALSE(orbit.isMouseDown);
    Frame({FingerDown{0, kStart}});
    EXPECT_NEAR(PivotAngles().y, 150.0f, kAngleTolerance) << "a new drag starts where the finger lands";
}

TEST_F(OrbitCameraTest, TurnsAfterTheAnimationOfTheFrame) {
    float yawAtAnimation = -1.0f;
    const StageHandle watch =
        scene.AddStageCallback(FrameStage::Animation, [&] { yawAtAnimation = PivotAngles().y; });
    Frame({FingerDown{0, kStart}});
    Frame({FingerMove{0, kStart + glm::vec2(100.0f, 0.0f)}});
    EXPECT_NEAR(yawAtAnimation, 180.0f, kAngleTolerance);
    EXPECT_NEAR(PivotAngles().y, 150.0f, kAngleTolerance);
}

struct PitchCase {
    float startPitch;
    float step;  // degrees the drag asks for
    float expectedPitch;
};

TEST_F(OrbitCameraTest, PitchStaysInsideTheTwoWindowsAndAStepOutsideIsDroppedWhole) {
    orbit.swipeTurnSpeed = 100.0f;  // one degree per pixel
    const PitchCase cases[] = {
        {10.0f, 5.0f, 15.0f},      // inside the lower window
        {19.0f, 6.0f, 19.0f},      // 25° lies above it: refused, not clamped to 20°
        {5.0f, -10.0f, 355.0f},    // −5° lies inside [−10, 20] and reads back as 355°
        {5.0f, -20.0f, 5.0f},      // −15° lies below it
        {330.0f, -15.0f, 315.0f},  // inside the upper window
        {315.0f, -10.0f, 315.0f},  // 305° lies below it
        {355.0f, 10.0f, 5.0f},     // 365° lies inside [310, 370] and reads back as 5°
        {355.0f, 20.0f, 355.0f},   // 375° is refused, though 15° would lie in the lower window
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startPitch << "° + " << c.step << "°");
        rig.pivot->transform().SetEulerAngles({c.startPitch, 180.0f, 0.0f});
        Frame({FingerDown{0, kStart}});
        Frame({FingerMove{0, kStart + glm::vec2(-10.0f, -c.step)}});
        EXPECT_NEAR(PivotAngles().x, c.expectedPitch, kAngleTolerance);
        EXPECT_NEAR(PivotAngles().y, 190.0f, kAngleTolerance) << "the yaw turns either way";
        Frame({FingerUp{0, kStart + glm::vec2(-10.0f, -c.step)}});
    }
}

TEST_F(OrbitCameraTest, MouseDragsTooAndTheRollIsAlwaysPutToZero) {
    rig.pivot->transform().SetEulerAngles({10.0f, 180.0f, 25.0f});
    Frame({MouseButton{true, kStart}});
    EXPECT_NEAR(PivotAngles().x, 10.0f, kAngleTolerance);
    EXPECT_NEAR(PivotAngles().y, 180.0f, kAngleTolerance);
    EXPECT_NEAR(PivotAngles().z, 0.0f, kAngleTolerance) << "the first, zero step levels the roll";

    Frame({MouseMove{kStart + glm::vec2(-20.0f, 0.0f)}});
    EXPECT_NEAR(PivotAngles().y, 186.0f, kAngleTolerance);

    Frame({MouseButton{false, kStart + glm::vec2(-20.0f, 0.0f)}});
    Frame({MouseMove{kStart + glm::vec2(-200.0f, 0.0f)}});
    EXPECT_NEAR(PivotAngles().y, 186.0f, kAngleTolerance) << "a hovering mouse turns nothing";
}

TEST_F(OrbitCameraTest, AutomaticTurnRunsUntilTheFirstTouch) {
    orbit.isAutoRotate = true;
    for (int i = 0; i < 5; ++i) Frame();
    // 20° a second, the way a drag to the left turns.
    EXPECT_NEAR(PivotAngles().y, 182.0f, kAngleTolerance);

    Frame({FingerDown{0, kStart}});
    EXPECT_FALSE(orbit.isAutoRotate);
    Frame({FingerUp{0, kStart}});
    const float yaw = PivotAngles().y;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_NEAR(PivotAngles().y, yaw, kAngleTolerance);
}

TEST_F(OrbitCameraTest, SpreadingTheFingersZoomsInAndPinchingZoomsOut) {
    orbit.pinchZoomSpeed = 1.0f;  // 0.05 units per pixel
    rig.camera->transform().SetLocalPosition({0.2f, 0.3f, -5.0f});
    Frame({FingerDown{0, {400.0f, 900.0f}}, FingerDown{1, {600.0f, 900.0f}}});
    const glm::quat pivotRotation = rig.pivot->transform().rotation();
    Frame({FingerMove{1, {620.0f, 900.0f}}});  // the pinch begins at 220 pixels
    EXPECT_FALSE(orbit.isPinchStart);
    EXPECT_NEAR(orbit.basePinchDistance, 220.0f, 1e-3f);
    EXPECT_NEAR(CameraLocal().z, -5.0f, 1e-4f);

    Frame({FingerMove{1, {660.0f, 900.0f}}});
    EXPECT_NEAR(CameraLocal().z, -3.0f, 1e-4f) << "40 pixels wider: 2 units nearer the pivot";
    Frame({FingerMove{0, {360.0f, 900.0f}}});
    EXPECT_NEAR(CameraLocal().z, -1.0f, 1e-4f) << "either finger zooms";
    Frame({FingerMove{0, {500.0f, 900.0f}}});
    EXPECT_NEAR(CameraLocal().z, -8.0f, 1e-4f) << "fingers closer than at the start: further away";
    EXPECT_NEAR(CameraLocal().x, 0.2f, 1e-5f);
    EXPECT_NEAR(CameraLocal().y, 0.3f, 1e-5f);
    EXPECT_FALSE(orbit.isMouseDown);
    EXPECT_LT(DegreesBetween(rig.pivot->transform().rotation(), pivotRotation), kAngleTolerance)
        << "a pinch never turns";
}

TEST_F(OrbitCameraTest, DefaultZoomGainIsFiveUnitsPerPixel) {
    Frame({FingerDown{0, {400.0f, 900.0f}}, FingerDown{1, {600.0f, 900.0f}}});
    Frame({FingerMove{1, {620.0f, 900.0f}}});
    Frame({FingerMove{1, {621.0f, 900.0f}}});
    EXPECT_NEAR(CameraLocal().z, 0.0f, 1e-3f);
}

class OrbitCameraRepinchTest : public OrbitCameraTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OrbitCameraRepinchTest, LiftingAndReplacingAFingerStartsANewPinchWithoutAJump) {
    const bool cancel = GetParam();
    orbit.pinchZoomSpeed = 1.0f;
    Frame({FingerDown{0, {400.0f, 900.0f}}, FingerDown{1, {600.0f, 900.0f}}});
    const glm::quat pivotRotation = rig.pivot->transform().rotation();
    Frame({FingerMove{1, {620.0f, 900.0f}}});
    Frame({FingerMove{1, {640.0f, 900.0f}}});
    ASSERT_NEAR(CameraLocal().z, -4.0f, 1e-4f);

    if (cancel) {
        Frame({FingerCancel{1}});
    } else {
        Frame({FingerUp{1, {640.0f, 900.0f}}});
    }
    EXPECT_TRUE(orbit.isPinchStart);
    Frame();  // one finger left: a drag starts where it rests
    Frame({FingerDown{1, {900.0f, 900.0f}}});
    Frame({FingerMove{1, {910.0f, 900.0f}}});
    EXPECT_NEAR(CameraLocal().z, -4.0f, 1e-4f) << "the new pinch starts where the camera is";
    Frame({FingerMove{1, {930.0f, 900.0f}}});
    EXPECT_NEAR(CameraLocal().z, -3.0f, 1e-4f);
    EXPECT_LT(DegreesBetween(rig.pivot->transform().rotation(), pivotRotation), kAngleTolerance);
}

INSTANTIATE_TEST_SUITE_P(LiftedOrCancelled, OrbitCameraRepinchTest, ::testing::Bool());

TEST_F(OrbitCameraTest, DisabledItDoesNothingAndKeepsItsState) {
    Frame({FingerDown{0, kStart}});
    Frame({FingerMove{0, kStart + glm::vec2(10.0f, 0.0f)}});
    const glm::quat turned = rig.pivot->transform().rotation();
    const glm::vec3 base = orbit.baseMousePos;

    orbit.SetEnabled(false);
    Frame({FingerMove{0, kStart + glm::vec2(60.0f, 0.0f)}});
    Frame({FingerDown{1, {900.0f, 900.0f}}});
    Frame({FingerMove{1, {950.0f, 900.0f}}});
    EXPECT_EQ(rig.pivot->transform().rotation(), turned);
    EXPECT_NEAR(CameraLocal().z, -5.0f, 1e-5f);
    EXPECT_TRUE(orbit.isMouseDown);
    EXPECT_TRUE(orbit.isPinchStart);
    EXPECT_EQ(orbit.baseMousePos, base);

    orbit.SetEnabled(true);
    Frame({FingerMove{1, {960.0f, 900.0f}}});
    EXPECT_FALSE(orbit.isPinchStart) << "switched back on, it reads the fingers again";
}

}  // namespace
}  // namespace kelvaro::testing
