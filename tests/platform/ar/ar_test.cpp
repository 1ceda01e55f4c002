// The AR framework's two implementations, the session, the plane manager and the ray casts through the AR
// camera, in a headless scene.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ar/ar_camera_view.h"
#include "platform/ar/ar_plane_manager.h"
#include "platform/ar/ar_raycast_manager.h"
#include "platform/ar/ar_session.h"
#include "platform/ar/desktop_ar_framework.h"
#include "platform/ar/simulated_ar_framework.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace kelvaro::ar {
namespace {

constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

SimulatedArScript Script(ArSessionState availability, int checkFrames, std::vector<DetectedPlane> planes = {},
                         int framesToFindPlanes = 2) {
    SimulatedArScript script;
    script.availability = availability;
    script.checkFrames = checkFrames;
    script.floorPlanes = std::move(planes);
    script.framesToFindPlanes = framesToFindPlanes;
    return script;
}

TEST(ArFrameworkTest, TheDesktopAnswersUnsupportedAndNeverRuns) {
    DesktopArFramework desktop;
    EXPECT_EQ(desktop.state(), ArSessionState::None);
    EXPECT_EQ(desktop.CheckAvailability(), ArSessionState::Unsupported);
    desktop.SetRunning(true);
    desktop.SetPlaneDetection(PlaneDetection::Horizontal);
    desktop.Track();
    EXPECT_EQ(desktop.state(), ArSessionState::Unsupported);
    EXPECT_TRUE(desktop.planes().empty());
}

TEST(ArFrameworkTest, TheSimulatedCheckTakesItsFramesAndGivesTheScriptedAnswer) {
    for (const ArSessionState answer : {ArSessionState::Ready, ArSessionState::NeedsInstall}) {
        SimulatedArFramework device(Script(answer, 3));
        EXPECT_EQ(device.CheckAvailability(), ArSessionState::CheckingAvailability);
        EXPECT_EQ(device.CheckAvailability(), ArSessionState::CheckingAvailability);
        EXPECT_EQ(device.CheckAvailability(), answer);
        EXPECT_EQ(device.CheckAvailability(), answer) << "an answered check stays answered";
    }
}

TEST(ArFrameworkTest, PlanesAreFoundWhileDetectionAsksForThemAndForgottenOnReset) {
    SimulatedArFramework device(Script(ArSessionState::Ready, 1, {{7, {0.0f, -1.0f, 2.0f}, {2.0f, 2.0f}}}));
    ASSERT_EQ(device.CheckAvailability(), ArSessionState::Ready);
    device.SetRunning(true);
    EXPECT_EQ(device.state(), ArSessionState::SessionInitializing);
    device.Track();
    device.Track();
    EXPECT_EQ(device.state(), ArSessionState::SessionTracking);
    EXPECT_TRUE(device.planes().empty()) << "detection starts as none";

    device.SetPlaneDetection(PlaneDetection::Horizontal);
    device.Track();
    EXPECT_TRUE(device.planes().empty());
    device.Track();
    ASSERT_EQ(device.planes().size(), 1u);
    EXPECT_EQ(device.planes()[0].id, 7);

    device.SetRunning(false);
    EXPECT_EQ(device.state(), ArSessionState::Ready);
    EXPECT_EQ(device.planes().size(), 1u) << "a paused session keeps its planes";
    device.Reset();
    EXPECT_TRUE(device.planes().empty());
}

// A session on a scripted device, its plane manager and raycaster, and the AR camera.
class ArSceneTest : public ::testing::Test {
protected:
    ArSceneTest()
        : device(std::make_shared<SimulatedArFramework>(
              Script(ArSessionState::Ready, 1,
                     {{1, {0.0f, -1.0f, 3.0f}, {2.0f, 2.0f}}, {2, {0.0f, -0.5f, 1.5f}, {0.5f, 0.5f}}}, 1))),
          session(scene.CreateObject("ARSession").AddComponent<ArSession>(device)),
          cameraObject(scene.CreateObject("ARCamera")),
          camera(cameraObject.AddComponent<render::Camera>()),
          planes(scene.CreateObject("ARPlanes").AddComponent<ArPlaneManager>(device, session)),
          raycaster(planes.gameObject().AddComponent<ArRaycastManager>(planes, camera)) {
        camera.fieldOfView = 60.0f;
        cameraObject.AddComponent<ArCameraView>(device, camera);
        raycaster.SetScreenSize(kScreen);
        device->MoveCamera(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // looking along +Z
        session.SetEnabled(false);
        device->CheckAvailability();
    }

    void Frame() { scene.RunFrame(0.02f); }

    GameObject* Plane(int id) const {
        for (const TrackedPlane& tracked : planes.trackables()) {
            if (tracked.plane.id == id) return tracked.object.Get();
        }
        return nullptr;
    }

    Scene scene;
    std::shared_ptr<SimulatedArFramework> device;
    ArSession& session;
    GameObject& cameraObject;
    render::Camera& camera;
    ArPlaneManager& planes;
    ArRaycastManager& raycaster;
};

TEST_F(ArSceneTest, TheSessionRunsExactlyWhileEnabledAndTheCameraFollowsTheDevice) {
    session.SetEnabled(true);
    planes.SetRequestedDetectionMode(PlaneDetection::Horizontal);
    Frame();
    EXPECT_EQ(session.state(), ArSessionState::SessionTracking);
    device->MoveCamera({0.5f, 1.2f, -0.3f}, EulerToQuat({0.0f, 90.0f, 0.0f}));
    Frame();
    const glm::vec3 at = cameraObject.transform().position();
    EXPECT_NEAR(at.x, 0.5f, 1e-5f);
    EXPECT_NEAR(at.y, 1.2f, 1e-5f);
    EXPECT_NEAR(cameraObject.transform().eulerAngles().y, 90.0f, 1e-3f);
    session.SetEnabled(false);
    EXPECT_EQ(session.state(), ArSessionState::Ready);
}

TEST_F(ArSceneTest, PlanesBecomeObjectsWithVisualsShownOnlyInTheArViewAndGoOnReset) {
    planes.SetRequestedDetectionMode(PlaneDetection::Horizontal);
    session.SetEnabled(true);
    Frame();
    Frame();
    ASSERT_EQ(planes.trackables().size(), 2u);
    GameObject* floor = Plane(1);
    ASSERT_NE(floor, nullptr);
    EXPECT_NEAR(floor->transform().position().z, 3.0f, 1e-5f);
    EXPECT_TRUE(planes.trackables()[0].visual->activeInHierarchy());

    session.SetEnabled(false);
    Frame();
    EXPECT_FALSE(floor->activeInHierarchy()) << "planes belong to the AR view";
    session.SetEnabled(true);
    Frame();
    EXPECT_TRUE(floor->activeInHierarchy());

    planes.SetRequestedDetectionMode(PlaneDetection::None);
    session.Reset();
    Frame();
    EXPECT_TRUE(planes.trackables().empty());
    EXPECT_EQ(Plane(1), nullptr);
}

TEST_F(ArSceneTest, RaysFromTheScreenHitThePlanesNearestFirst) {
    planes.SetRequestedDetectionMode(PlaneDetection::Horizontal);
    session.SetEnabled(true);
    Frame();
    Frame();
    // The camera at the origin looks along +Z; a point below the middle of the screen looks down and ahead.
    std::vector<ArRaycastHit> hits;
    const float down = std::atan(1.0f / 3.0f);  // towards (0, -1, 3), the big plane's centre
    const float y = kScreen.y * 0.5f * (1.0f - std::tan(down) / std::tan(glm::radians(30.0f)));
    ASSERT_TRUE(raycaster.Raycast({kScreen.x * 0.5f, y}, hits));
    ASSERT_EQ(hits.size(), 2u) << "the small plane at y = -0.5 lies on the way";
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_NEAR(hits[0].posePosition.y, -0.5f, 1e-4f);
    EXPECT_NEAR(hits[0].posePosition.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[1].posePosition.y, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[1].posePosition.z, 3.0f, 1e-3f);

    hits.push_back({});
    EXPECT_FALSE(raycaster.Raycast({kScreen.x * 0.5f, kScreen.y * 0.9f}, hits)) << "above the horizon";
    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace kelvaro::ar
