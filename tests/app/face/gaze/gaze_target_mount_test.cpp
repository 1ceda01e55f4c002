#include "app/face/gaze_target_mount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/app/face/gaze/gaze_scene.h"
#include "tests/app/shell/avatar_files.h"
#include "tests/support/log_capture.h"

namespace kelvaro::testing {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectSamePoint(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class GazeTargetTest : public ::testing::Test {
protected:
    glm::vec3 TargetPosition() const { return world.lookAtTarget.transform().position(); }
    glm::vec3 ViewerCameraPosition() const { return world.stage.camera.transform().position(); }

    GazeScene world;
};

TEST_F(GazeTargetTest, TheViewerModeHangsTheTargetAtTheViewerCameraAndItFollowsTheOrbitAndTheGlide) {
    // Wherever the target was, and however it was turned.
    world.lookAtTarget.SetParent(nullptr);
    world.lookAtTarget.transform().SetLocalPosition({3.0f, 2.0f, 1.0f});
    world.lookAtTarget.transform().SetLocalEulerAngles({10.0f, 20.0f, 30.0f});

    world.targetMount.MountOnViewerCamera();
    EXPECT_EQ(world.lookAtTarget.parent(), &world.stage.camera.gameObject());
    ExpectSamePoint(world.lookAtTarget.transform().localPosition(), glm::vec3(0.0f));
    const glm::quat turn = world.lookAtTarget.transform().localRotation();
    EXPECT_NEAR(std::abs(turn.w), 1.0f, kTolerance);
    ExpectSamePoint(TargetPosition(), ViewerCameraPosition());

    // The orbit turns the pivot, the placement glides the rig onto another avatar, the pinch zooms.
    world.stage.pivot.transform().Rotate({0.0f, 1.0f, 0.0f}, 75.0f, Space::World);
    world.stage.cameraTarget.transform().SetPosition({1.5f, 0.0f, -2.0f});
    world.stage.camera.transform().Translate({0.0f, 0.0f, 1.0f});
    world.RunFrames(1);
    ExpectSamePoint(TargetPosition(), ViewerCameraPosition());
}

TEST_F(GazeTargetTest, EnteringARMovesTheTargetUnderTheARCameraAtOnceAndTheEyesFollowTheDevice) {
    const GazeAvatar avatar = world.LoadAvatar(0, VrmAvatarFile());
    world.TapToggle();
    world.RunFrames(1);

    world.targetMount.MountOnArCamera();
    EXPECT_EQ(world.lookAtTarget.parent(), &world.arCamera);
    ExpectSamePoint(TargetPosition(), world.arCamera.transform().position());

    // The device walks round to the avatar's right (the world's −X), then to its left; the viewer's orbit
    // no longer moves the target.
    world.arCamera.transform().SetPosition({-1.5f, 1.4f, 1.0f});
    world.stage.pivot.transform().Rotate({0.0f, 1.0f, 0.0f}, 40.0f, Space::World);
    world.RunFrames(1);
    ExpectSamePoint(TargetPosition(), world.arCamera.transform().position());
    EXPECT_GT(avatar.gaze->yaw(), 0.0f);
    EXPECT_GT(avatar.RightEyeAim().yaw, 0.0f);

    world.arCamera.transform().SetPosition({1.5f, 1.4f, 1.0f});
    world.RunFrames(1);
    EXPECT_LT(avatar.gaze->yaw(), 0.0f);
    EXPECT_LT(avatar.RightEyeAim().yaw, 0.0f);

    world.targetMount.MountOnViewerCamera();
    EXPECT_EQ(world.lookAtTarget.parent(), &world.stage.camera.gameObject());
    ExpectSamePoint(TargetPosition(), ViewerCameraPosition());
}

TEST_F(GazeTargetTest, ASwitchToACameraThatIsNotGivenOrIsGoneLeavesTheTargetWhereItIsAndWarns) {
    auto& withoutAr = world.scene.CreateObject("ViewerOnlyMount")
                          .AddComponent<GazeTargetMount>(world.lookAtTarget, world.stage.camera.gameObject());
    LogCapture warnings({LogLevel::Warning});
    withoutAr.MountOnArCamera();
    world.scene.Destroy(world.arCamera);
    world.targetMount.MountOnArCamera();

    EXPECT_EQ(world.lookAtTarget.parent(), &world.stage.camera.gameObject());
    ExpectSamePoint(TargetPosition(), ViewerCameraPosition());
    ASSERT_EQ(warnings.messages.size(), 2u);
    for (const std::string& warning : warnings.messages) {
        EXPECT_NE(warning.find("AR camera"), std::string::npos) << warning;
    }
}

}  // namespace
}  // namespace kelvaro::testing
