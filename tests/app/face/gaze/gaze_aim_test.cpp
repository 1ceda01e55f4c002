// Where the eye bones of a real avatar turn while its gaze is on: towards the viewer camera wherever the
// orbit takes it, within the limits the set-up gives them, and shifted by the panel's offsets.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "tests/app/face/gaze/gaze_scene.h"
#include "tests/app/shell/avatar_files.h"

namespace kelvaro::testing {
namespace {

// The eye limits: the avatar file's output maxima (inner 8°, outer 12°, down 10°), and 3° up from the set-up.
constexpr float kInner = 8.0f;
constexpr float kOuter = 12.0f;
constexpr float kDown = 10.0f;
constexpr float kUp = 3.0f;
constexpr float kDegreesTolerance = 0.01f;

int Sign(float value) {
    return (value > 0.0f) - (value < 0.0f);
}

struct CameraPlace {
    const char* name;
    float orbitYaw;    // degrees about the world's up axis, from the start
    float orbitPitch;  // the pivot's pitch; the start's is a few degrees
    int yawSign;       // where the eyes must turn: +1 to the avatar's right
    int pitchSign;     // +1 up
    std::optional<float> leftYaw;
    std::optional<float> rightYaw;
    std::optional<float> pitch;
};

void PrintTo(const CameraPlace& place, std::ostream* out) {
    *out << place.name;
}

// A real avatar in slot 0 with its gaze switched on, the viewer camera at its start.
class GazeOnTest : public ::testing::Test {
protected:
    void SetUp() override {
        avatar = world.LoadAvatar(0, VrmAvatarFile());
        ASSERT_TRUE(avatar.gaze && avatar.eyes && avatar.head);
        world.TapToggle();
        ASSERT_TRUE(avatar.gaze->enabled());
        world.RunFrames(1);
    }

    GazeScene world;
    GazeAvatar avatar;
};

class GazeAimTest : public GazeOnTest, public ::testing::WithParamInterface<CameraPlace> {};

TEST_P(GazeAimTest, TheEyesTurnTowardsTheCameraWithinTheirLimits) {
    const CameraPlace& place = GetParam();
    Transform& pivot = world.stage.pivot.transform();
    if (place.orbitPitch != 0.0f) {
        const glm::vec3 angles = pivot.localEulerAngles();
        pivot.SetLocalEulerAngles({place.orbitPitch, angles.y, angles.z});
    }
    pivot.Rotate({0.0f, 1.0f, 0.0f}, place.orbitYaw, Space::World);
    world.RunFrames(1);

    const glm::vec3 target = avatar.TargetInHead();
    if (place.yawSign != 0) {
        ASSERT_EQ(Sign(target.x), place.yawSign) << "the case puts the camera elsewhere";
    }
    for (const EyeAim& aim : {avatar.LeftEyeAim(), avatar.RightEyeAim()}) {
        if (place.yawSign == 0) {
            EXPECT_NEAR(aim.yaw, 0.0f, kDegreesTolerance);
        } else {
            EXPECT_EQ(Sign(aim.yaw), place.yawSign);
        }
        EXPECT_EQ(Sign(aim.pitch), place.pitchSign);
        EXPECT_LE(aim.pitch, kUp + kDegreesTolerance);
        EXPECT_GE(aim.pitch, -kDown - kDegreesTolerance);
    }
    // Turning right moves the left eye towards the nose (inner) and the right eye away from it (outer).
    EXPECT_LE(avatar.LeftEyeAim().yaw, kInner + kDegreesTolerance);
    EXPECT_GE(avatar.LeftEyeAim().yaw, -kOuter - kDegreesTolerance);
    EXPECT_LE(avatar.RightEyeAim().yaw, kOuter + kDegreesTolerance);
    EXPECT_GE(avatar.RightEyeAim().yaw, -kInner - kDegreesTolerance);
    if (place.leftYaw) {
        EXPECT_NEAR(avatar.LeftEyeAim().yaw, *place.leftYaw, kDegreesTolerance);
    }
    if (place.rightYaw) {
        EXPECT_NEAR(avatar.RightEyeAim().yaw, *place.rightYaw, kDegreesTolerance);
    }
    if (place.pitch) {
        EXPECT_NEAR(avatar.LeftEyeAim().pitch, *place.pitch, kDegreesTolerance);
        EXPECT_NEAR(avatar.RightEyeAim().pitch, *place.pitch, kDegreesTolerance);
    }
}

// The avatar faces the camera's start; its right is the world's −X, where a negative orbit takes the camera.
// A camera 30° round is beyond the 20° the eyes follow, so they stop at their limits.
INSTANTIATE_TEST_SUITE_P(
    Orbit, GazeAimTest,
    ::testing::Values(CameraPlace{"InFrontAndBelowTheEyes", 0.0f, 0.0f, 0, -1, {}, {}, {}},
                      CameraPlace{"OnTheAvatarsRight", -30.0f, 0.0f, +1, -1, kInner, kOuter, {}},
                      CameraPlace{"OnTheAvatarsLeft", 30.0f, 0.0f, -1, -1, -kOuter, -kInner, {}},
                      CameraPlace{"HighAbove", 0.0f, 60.0f, 0, +1, {}, {}, kUp}),
    [](const ::testing::TestParamInfo<CameraPlace>& info) { return info.param.name; });

struct Offset {
    const char* name;
    float x;  // xAjustValue: the panel writes the negated sideways slider value
    float y;  // yAjustValue: the vertical slider value
};

void PrintTo(const Offset& offset, std::ostream* out) {
    *out << offset.name;
}

class GazeOffsetTest : public GazeOnTest, public ::testing::WithParamInterface<Offset> {};

// An offset moves the point looked at within the head's frame, exactly as if the target stood there.
TEST_P(GazeOffsetTest, AnOffsetAimsAsIfTheTargetMovedAlongTheHeadsAxes) {
    const Offset& offset = GetParam();
    const float straightYaw = avatar.gaze->yaw();
    const float straightPitch = avatar.gaze->pitch();
    const EyeAim straightLeft = avatar.LeftEyeAim();

    avatar.gaze->xAjustValue = offset.x;
    avatar.gaze->yAjustValue = offset.y;
    world.RunFrames(1);
    const float offsetYaw = avatar.gaze->yaw();
    const float offsetPitch = avatar.gaze->pitch();
    const EyeAim offsetLeft = avatar.LeftEyeAim();
    // Each offset turns the eyes its own way; a sideways one also flattens the pitch a little, since the
    // point moves off the axis, so only the axis moved along is judged.
    if (offset.x != 0.0f) {
        EXPECT_EQ(Sign(offsetYaw - straightYaw), Sign(offset.x));
        EXPECT_EQ(Sign(offsetLeft.yaw - straightLeft.yaw), Sign(offset.x));
    }
    if (offset.y != 0.0f) {
        EXPECT_EQ(Sign(offsetPitch - straightPitch), Sign(offset.y));
        EXPECT_EQ(Sign(offsetLeft.pitch - straightLeft.pitch), Sign(offset.y));
    }

    avatar.gaze->xAjustValue = 0.0f;
    avatar.gaze->yAjustValue = 0.0f;
    const Transform& head = avatar.head->transform();
    world.stage.camera.transform().SetPosition(
        head.TransformPoint(avatar.TargetInHead() + glm::vec3(offset.x, offset.y, 0.0f)));
    world.RunFrames(1);
    EXPECT_NEAR(avatar.gaze->yaw(), offsetYaw, 1e-3f);
    EXPECT_NEAR(avatar.gaze->pitch(), offsetPitch, 1e-3f);
    EXPECT_NEAR(avatar.LeftEyeAim().yaw, offsetLeft.yaw, 1e-3f);
    EXPECT_NEAR(avatar.LeftEyeAim().pitch, offsetLeft.pitch, 1e-3f);
}

// The sideways slider at +0.1 writes −0.1, which moves the point towards the avatar's left.
INSTANTIATE_TEST_SUITE_P(Sliders, GazeOffsetTest,
                         ::testing::Values(Offset{"SidewaysSliderRight", -0.1f, 0.0f},
                                           Offset{"SidewaysSliderLeft", 0.1f, 0.0f},
                                           Offset{"VerticalSliderUp", 0.0f, 0.1f},
                                           Offset{"VerticalSliderDown", 0.0f, -0.1f},
                                           Offset{"BothSliders", -0.1f, 0.1f}),
                         [](const ::testing::TestParamInfo<Offset>& info) { return info.param.name; });

TEST_F(GazeOnTest, WithTheGazeOffTheEyesStayWhereTheyWereWhileTheCameraMoves) {
    world.TapToggle();
    ASSERT_FALSE(avatar.gaze->enabled());
    const EyeAim left = avatar.LeftEyeAim();
    const EyeAim right = avatar.RightEyeAim();

    world.stage.pivot.transform().Rotate({0.0f, 1.0f, 0.0f}, -30.0f, Space::World);
    world.RunFrames(3);
    EXPECT_NEAR(avatar.LeftEyeAim().yaw, left.yaw, 1e-4f);
    EXPECT_NEAR(avatar.RightEyeAim().yaw, right.yaw, 1e-4f);
    EXPECT_NEAR(avatar.LeftEyeAim().pitch, left.pitch, 1e-4f);

    world.TapToggle();
    world.RunFrames(1);
    EXPECT_NEAR(avatar.LeftEyeAim().yaw, kInner, kDegreesTolerance);
    EXPECT_NEAR(avatar.RightEyeAim().yaw, kOuter, kDegreesTolerance);
}

}  // namespace
}  // namespace kelvaro::testing
