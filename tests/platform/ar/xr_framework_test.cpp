// The WebXR framework's state handling, fed by a scripted browser side, and the reading of the frames the
// page packs for it.
#include "platform/ar/xr_framework.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ar/xr_frame_report.h"

namespace kelvaro::ar {
namespace {

// The browser side as a test scripts it; the framework owns it, the test keeps a pointer.
struct ScriptedDevice final : XrDevice {
    void QuerySupport() override { ++queries; }
    void StartSession() override { ++starts; }
    void EndSession() override { ++ends; }
    std::optional<bool> support() const override { return answer; }
    std::vector<XrSessionEvent> TakeSessionEvents() override { return std::exchange(events, {}); }
    std::optional<XrFrameReport> TakeFrame() override { return std::exchange(frame, std::nullopt); }

    int queries = 0, starts = 0, ends = 0;
    std::optional<bool> answer;
    std::vector<XrSessionEvent> events;
    std::optional<XrFrameReport> frame;
};

XrPose At(glm::vec3 position, glm::quat orientation = glm::quat(1, 0, 0, 0)) {
    return {position, orientation};
}

XrFrameReport Viewed(std::optional<XrPose> hit = std::nullopt, std::vector<XrPlaneReport> planes = {}) {
    return XrFrameReport{At({0.0f, 1.5f, 0.0f}), hit, std::move(planes)};
}

XrPlaneReport Square(int id, bool horizontal, glm::vec3 center, float half) {
    return XrPlaneReport{
        id, horizontal, At(center), {{-half, -half}, {half, -half}, {half, half}, {-half, half}}};
}

// A framework with its scripted browser side.
struct Rig {
    Rig() {
        auto owned = std::make_unique<ScriptedDevice>();
        device = owned.get();
        framework = std::make_unique<XrFramework>(std::move(owned));
    }

    // A running session that has started, with plane detection granted or not, and horizontal detection.
    void Run(XrSessionEvent started) {
        device->answer = true;
        framework->CheckAvailability();
        framework->SetPlaneDetection(PlaneDetection::Horizontal);
        framework->SetRunning(true);
        device->events = {started};
    }

    void Frame(XrFrameReport frame) {
        device->frame = std::move(frame);
        framework->Track();
    }

    ScriptedDevice* device = nullptr;
    std::unique_ptr<XrFramework> framework;
};

TEST(XrFrameworkTest, TheCheckAsksOnceAndWaitsForTheBrowsersAnswer) {
    for (const bool supported : {true, false}) {
        Rig fresh;
        EXPECT_EQ(fresh.framework->CheckAvailability(), ArSessionState::CheckingAvailability);
        EXPECT_EQ(fresh.framework->CheckAvailability(), ArSessionState::CheckingAvailability);
        fresh.device->answer = supported;
        const ArSessionState expected = supported ? ArSessionState::Ready : ArSessionState::Unsupported;
        EXPECT_EQ(fresh.framework->CheckAvailability(), expected);
        EXPECT_EQ(fresh.framework->CheckAvailability(), expected);
        EXPECT_EQ(fresh.device->queries, 1);
    }
}

TEST(XrFrameworkTest, ASessionStartsOnlyWhereAvailableAndTracksOnceTheViewerIs) {
    Rig rig;
    rig.framework->SetRunning(true);
    EXPECT_EQ(rig.device->starts, 0) << "no session before the check said Ready";
    rig.device->answer = false;
    rig.framework->CheckAvailability();
    rig.framework->SetRunning(true);
    EXPECT_EQ(rig.device->starts, 0) << "no session where the browser has no immersive-ar";

    Rig supported;
    supported.Run(XrSessionEvent::Started);
    EXPECT_EQ(supported.device->starts, 1);
    EXPECT_EQ(supported.framework->state(), ArSessionState::SessionInitializing);
    supported.Frame(XrFrameReport{});  // no viewer pose yet
    EXPECT_EQ(supported.framework->state(), ArSessionState::SessionInitializing);
    supported.Frame(Viewed());
    EXPECT_EQ(supported.framework->state(), ArSessionState::SessionTracking);
    EXPECT_EQ(supported.framework->camera().position, glm::vec3(0.0f, 1.5f, 0.0f));
    supported.Frame(XrFrameReport{});  // tracking lost
    EXPECT_EQ(supported.framework->state(), ArSessionState::SessionInitializing);
}

TEST(XrFrameworkTest, PausingEndsTheSessionAndKeepsThePlanes) {
    Rig rig;
    rig.Run(XrSessionEvent::StartedWithPlanes);
    rig.Frame(Viewed(std::nullopt, {Square(4, true, {0.0f, 0.0f, -1.0f}, 0.5f)}));
    rig.framework->SetRunning(false);
    EXPECT_EQ(rig.device->ends, 1);
    EXPECT_EQ(rig.framework->state(), ArSessionState::Ready);
    EXPECT_EQ(rig.framework->planes().size(), 1u);
    rig.framework->SetRunning(true);
    EXPECT_EQ(rig.device->starts, 2);
}

TEST(XrFrameworkTest, ASessionTheBrowserEndsOrRefusesLeavesTheFrameworkReady) {
    for (const XrSessionEvent event : {XrSessionEvent::Ended, XrSessionEvent::Failed}) {
        Rig fresh;
        fresh.Run(XrSessionEvent::Started);
        fresh.Frame(Viewed());
        fresh.device->events = {event};
        fresh.Frame(Viewed());
        EXPECT_EQ(fresh.framework->state(), ArSessionState::Ready);
        fresh.framework->SetRunning(true);
        EXPECT_EQ(fresh.device->starts, 2) << "the next start asks the browser again";
    }
}

TEST(XrFrameworkTest, DetectedPlanesAreTheSessionsHorizontalOnesWhileDetectionIsAsked) {
    Rig rig;
    rig.Run(XrSessionEvent::StartedWithPlanes);
    rig.Frame(
        Viewed(std::nullopt, {Square(1, true, {1.0f, 0.0f, -2.0f}, 0.5f), Square(2, false, {0, 1, -3}, 1)}));
    ASSERT_EQ(rig.framework->planes().size(), 1u) << "a wall is not a floor";
    EXPECT_EQ(rig.framework->planes()[0].id, 1);
    EXPECT_EQ(rig.framework->planes()[0].center, glm::vec3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(rig.framework->planes()[0].size, glm::vec2(1.0f));

    rig.Frame(Viewed(std::nullopt, {Square(3, true, {0.0f, 0.7f, -1.0f}, 0.25f)}));
    ASSERT_EQ(rig.framework->planes().size(), 1u) << "a plane the session no longer reports is gone";
    EXPECT_EQ(rig.framework->planes()[0].id, 3);

    rig.framework->SetPlaneDetection(PlaneDetection::None);
    rig.Frame(Viewed(std::nullopt, {}));
    EXPECT_EQ(rig.framework->planes().size(), 1u) << "without detection the planes stand as they were";
    rig.framework->Reset();
    EXPECT_TRUE(rig.framework->planes().empty());
    EXPECT_EQ(rig.framework->state(), ArSessionState::SessionInitializing);
}

TEST(XrFrameworkTest, WithoutPlaneDetectionFloorHitsBuildFloors) {
    Rig rig;
    rig.Run(XrSessionEvent::Started);
    const glm::quat wall = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    rig.Frame(Viewed(At({0.0f, 0.0f, -1.0f})));
    rig.Frame(Viewed(At({2.0f, 0.02f, -1.5f})));  // the same floor, a little further
    rig.Frame(Viewed(At({0.0f, 0.8f, -1.0f})));   // a table top
    rig.Frame(Viewed(At({0.0f, 1.0f, -3.0f}, wall)));
    const std::vector<DetectedPlane> planes = rig.framework->planes();
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_FLOAT_EQ(planes[0].center.y, 0.0f);
    EXPECT_FLOAT_EQ(planes[0].size.x, 2.5f) << "from x −0.5 (the first hit's square) to 2";
    EXPECT_FLOAT_EQ(planes[0].size.y, 1.0f) << "z −1.5 lies on the first square's edge";
    EXPECT_FLOAT_EQ(planes[0].center.x, 0.75f);
    EXPECT_EQ(planes[1].center, glm::vec3(0.0f, 0.8f, -1.0f));
    EXPECT_EQ(planes[1].size, glm::vec2(kFloorSide));
    EXPECT_NE(planes[0].id, planes[1].id);
}

TEST(XrFrameReportTest, APackedFrameReadsBackAndACutPlaneIsLeftOut) {
    const std::vector<float> packed = {
        1, 0.5f, 1.5f, 2,  0,  0, 0, 2,  // tracked viewer, orientation to be normalised
        1, 0,    0,    -1, 0,  0, 0, 1,  // a hit
        2,                               // two planes, the second cut short
        7, 1,    0,    0,  -1, 0, 0, 0, 1, 2, -0.5f, 0, 0.5f, 0, 8, 1, 0, 0, -1, 0, 0, 0, 1, 3, 1, 1};
    const XrFrameReport frame = UnpackXrFrame(packed);
    ASSERT_TRUE(frame.viewer && frame.hit);
    EXPECT_EQ(frame.viewer->position, glm::vec3(0.5f, 1.5f, 2.0f));
    EXPECT_FLOAT_EQ(frame.viewer->orientation.w, 1.0f);
    EXPECT_EQ(frame.hit->position, glm::vec3(0.0f, 0.0f, -1.0f));
    ASSERT_EQ(frame.planes.size(), 1u);
    EXPECT_EQ(frame.planes[0].id, 7);
    EXPECT_EQ(frame.planes[0].outline, (std::vector<glm::vec2>{{-0.5f, 0.0f}, {0.5f, 0.0f}}));

    EXPECT_FALSE(UnpackXrFrame(std::vector<float>{0, 1, 2}).viewer) << "a frame cut in its viewer pose";
    const XrFrameReport untracked = UnpackXrFrame(std::vector<float>(17, 0.0f));
    EXPECT_FALSE(untracked.viewer || untracked.hit);
    EXPECT_FLOAT_EQ(
        glm::length(UnpackXrFrame(std::vector<float>{1, 0, 0, 0, 0, 0, 0, 0}).viewer->orientation), 1)
        << "a zero quaternion reads as no rotation";
}

TEST(XrFrameReportTest, TheCameraLooksWhereTheViewerLooks) {
    for (const float yaw : {0.0f, 90.0f, -135.0f}) {
        const glm::quat orientation = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
        const CameraFrame camera = CameraOfViewer(At({1.0f, 2.0f, 3.0f}, orientation));
        const glm::vec3 viewerForward = orientation * glm::vec3(0.0f, 0.0f, -1.0f);
        const glm::vec3 cameraForward = camera.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        EXPECT_LT(glm::distance(viewerForward, cameraForward), 1e-5f) << yaw;
        EXPECT_LT(glm::distance(camera.rotation * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1e-5f) << yaw;
        EXPECT_EQ(camera.position, glm::vec3(1.0f, 2.0f, 3.0f));
    }
}

TEST(XrFrameReportTest, APlanesRectangleBoundsItsTurnedOutlineInTheWorld) {
    // A 2 × 1 outline turned a quarter about +Y lies 1 wide on x and 2 deep on z.
    XrPlaneReport plane{5,
                        true,
                        At({3.0f, 0.2f, -1.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))),
                        {{-1.0f, -0.5f}, {1.0f, -0.5f}, {1.0f, 0.5f}, {-1.0f, 0.5f}}};
    const std::optional<DetectedPlane> rectangle = RectangleOfPlane(plane);
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->id, 5);
    EXPECT_LT(glm::distance(rectangle->center, glm::vec3(3.0f, 0.2f, -1.0f)), 1e-5f);
    EXPECT_LT(glm::distance(rectangle->size, glm::vec2(1.0f, 2.0f)), 1e-5f);
    XrPlaneReport ceiling = plane;
    ceiling.pose.orientation = glm::angleAxis(glm::radians(180.0f), glm::vec3(1, 0, 0));
    EXPECT_FALSE(RectangleOfPlane(ceiling)) << "a ceiling is horizontal but no floor";
    plane.outline.clear();
    EXPECT_FALSE(RectangleOfPlane(plane));
}

}  // namespace
}  // namespace kelvaro::ar
