// Transforms: Euler angles as reported, world placement, and re-parenting.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "tests/platform/engine/engine_test_support.h"
#include "tests/support/log_capture.h"

namespace kelvaro {
namespace {

// Quaternions q and -q are the same rotation.
float RotationDistance(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot is the cosine of half the angle between them, so the 1e-6
    // allowed below is a difference of about 0.16°.
    return 1.0f - std::abs(glm::dot(a, b));
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(EulerAngles, AreReportedIn0To360AndRoundTrip) {
    struct Case {
        glm::vec3 set;
        glm::vec3 reported;
    };
    // Out-of-range angles come back shifted by whole turns: -90 + 360 = 270 and 400 - 360 = 40.
    // Every pitch here stays clear of ±90°, where yaw and roll turn about the same axis and the
    // reported triple would no longer be unique.
    const Case cases[] = {
        {{0, 180, 0}, {0, 180, 0}},       {{0, -90, 0}, {0, 270, 0}},        {{-30, 0, 0}, {330, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},     {{0, 0, -45}, {0, 0, 315}},        {{45, 400, 0}, {45, 40, 0}},
        {{80, 350, 359}, {80, 350, 359}}, {{-80, -10, -1}, {280, 350, 359}},
    };
    Scene scene;
    Transform& t = scene.CreateObject("Avatar").transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set.x << " " << c.set.y << " " << c.set.z);
        t.SetEulerAngles(c.set);
        const glm::vec3 reported = t.eulerAngles();
        ExpectNear(reported, c.reported, 2e-3f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(reported[axis], 0.0f);
            // The upper bound is exclusive. A tiny negative angle plus 360 rounds to 360.0f, so
            // adding a turn is not enough to keep this.
            EXPECT_LT(reported[axis], 360.0f);
        }
        EXPECT_LT(RotationDistance(EulerToQuat(reported), t.rotation()), 1e-6f);
    }
}

// For {90, 90, 0}, yaw first would turn forward to +X and the pitch about X would leave it there,
// giving (1, 0, 0) instead of (0, -1, 0).
TEST(EulerAngles, ApplyRollThenPitchThenYaw) {
    // Pitched 90° about X, forward points down and the later yaw leaves it there; rolled 90° about Z,
    // the right axis points up and the later yaw leaves that too. Yaw first would give other results.
    ExpectNear(EulerToQuat({90, 90, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(EulerToQuat({0, 90, 90}) * glm::vec3(1, 0, 0), glm::vec3(0, 1, 0));
}

// With the stage as parent, a world point is (1, 2, 3) plus twice the local point turned by 90°
// about Y. Both tests of the keep flag work their numbers from this.
class Reparenting : public ::testing::Test {
protected:
    Scene scene;
    GameObject& stage = scene.CreateObject("Stage");
    GameObject& avatar = scene.CreateObject("Avatar");
    void SetUp() override {
        stage.transform().SetPosition({1, 2, 3});
        stage.transform().SetEulerAngles({0, 90, 0});
        stage.transform().SetLocalScale(glm::vec3(2.0f));
        avatar.transform().SetPosition({5, 0, 0});
        avatar.transform().SetEulerAngles({0, 30, 0});
    }
};

TEST_F(Reparenting, KeepingTheWorldPlacementChangesTheLocalOne) {
    avatar.SetParent(&stage, true);
    ExpectNear(avatar.transform().position(), {5, 0, 0});
    ExpectNear(avatar.transform().eulerAngles(), {0, 30, 0});
    ExpectNear(avatar.transform().lossyScale(), {1, 1, 1});
    ExpectNear(avatar.transform().localPosition(),
               {1.5f, -1.0f, 2.0f});  // (4, -2, -3) turned by -90° about Y, halved
    // 30° - 90° = -60°, reported as 300°.
    ExpectNear(avatar.transform().localEulerAngles(), {0, 300, 0});

    avatar.SetParent(nullptr, true);
    // Without a parent, local and world placement are the same, and the object goes to the end of
    // the root list.
    ExpectNear(avatar.transform().localPosition(), {5, 0, 0});
    EXPECT_EQ(scene.root(scene.rootCount() - 1).name(), "Avatar");
}

TEST_F(Reparenting, WithoutKeepingTheWorldPlacementTheLocalOneStays) {
    avatar.SetParent(&stage, false);
    ExpectNear(avatar.transform().localPosition(), {5, 0, 0});
    ExpectNear(avatar.transform().position(), {1, 2, -7});  // (10, 0, 0) turned by 90° about Y
    ExpectNear(avatar.transform().eulerAngles(), {0, 120, 0});
    EXPECT_EQ(avatar.parent(), &stage);
    EXPECT_EQ(stage.childCount(), 1u);
}

TEST_F(Reparenting, RefusesLoopsAndDestroyedParents) {
    testing::LogCapture capture({LogLevel::Warning, LogLevel::Error});
    GameObject& child = scene.CreateObject("Child", &avatar);
    child.SetParent(&stage);
    avatar.SetParent(&stage);
    stage.SetParent(&child);  // its own grandchild
    EXPECT_EQ(stage.parent(), nullptr);

    GameObject& gone = scene.CreateObject("Gone");
    scene.Destroy(gone);
    avatar.SetParent(&gone);
    // A refused call leaves the earlier parent in place instead of detaching the object.
    EXPECT_EQ(avatar.parent(), &stage);
    // Two refusals, two messages: the accepted re-parentings above must log nothing at these
    // levels.
    EXPECT_EQ(capture.messages.size(), 2u);
}

}  // namespace
}  // namespace kelvaro
