/*
 * Turns screen points into world rays and checks which sphere colliders those rays hit. TestCamera
 * gives a fixed view and AddSphere fills a new Scene in each raycast test. The viewport centre
 * (400, 300) gives a ray straight down -Z, so expected hits follow from sphere centres and radii.
 */
#include "platform/input/raycast.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/camera_geometry.h"

namespace kelvaro {
namespace {

// A camera at (0, 0, 10) looking down -Z with a 60° field of view over an 800 × 600 viewport.
CameraGeometry TestCamera() {
    CameraGeometry camera;
    camera.view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    // Rays start on the near plane, so with 0.1 here distances count from z = 9.9, not from the
    // camera at z = 10.
    camera.projection = glm::perspective(glm::radians(60.0f), 800.0f / 600.0f, 0.1f, 100.0f);
    camera.viewport = {0, 0, 800, 600};
    return camera;
}

SphereCollider& AddSphere(Scene& scene, const char* name, glm::vec3 position, float radius) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    auto& collider = object.AddComponent<SphereCollider>();
    collider.radius = radius;
    return collider;
}

TEST(CameraGeometryTest, CentreOfTheViewportLooksAlongTheCameraAxis) {
    const Ray ray = TestCamera().ScreenPointToRay({400, 300});
    EXPECT_NEAR(ray.origin.z, 9.9f, 1e-4f);
    EXPECT_NEAR(ray.direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ray.direction.y, 0.0f, 1e-5f);
    EXPECT_NEAR(ray.direction.z, -1.0f, 1e-5f);
}

TEST(CameraGeometryTest, ScreenPointsRoundTripThroughTheWorld) {
    const CameraGeometry camera = TestCamera();
    for (glm::vec2 point : {glm::vec2(0, 0), glm::vec2(800, 600), glm::vec2(123, 456)}) {
        const glm::vec3 world = camera.ScreenPointToRay(point).GetPoint(7.0f);
        const glm::vec3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, point.x, 1e-2f);
        EXPECT_NEAR(back.y, point.y, 1e-2f);
    }
    // Bottom-left origin: a point above the axis lands in the upper half.
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, 300.0f);
}

TEST(RaycastTest, HitsComeBackNearestFirst) {
    Scene scene;
    // Added far first, so nearest-first order cannot come from the order of creation. The third
    // sphere starts at x = 2.5, off the ray.
    AddSphere(scene, "far", {0, 0, -5}, 1.0f);
    AddSphere(scene, "near", {0, 0, 2}, 0.5f);
    AddSphere(scene, "aside", {3, 0, 0}, 0.5f);

    const auto hits = Raycast(scene, TestCamera().ScreenPointToRay({400, 300}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "near");
    EXPECT_EQ(hits[1].gameObject->name(), "far");
    EXPECT_NEAR(hits[0].point.z, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[0].distance, 7.4f, 1e-3f);  // from the near plane at z = 9.9
    EXPECT_NEAR(hits[1].point.z, -4.0f, 1e-4f);
}

// All five spheres are centred on the ray's line, and each is left out for its own reason. The one
// at z = 9 spans 7 to 11, around the ray's start at 9.9; the last begins 58.9 away, past the limit
// of 30.
TEST(RaycastTest, SkipsWhatCannotBeHit) {
    Scene scene;
    AddSphere(scene, "hidden", {0, 0, 0}, 1.0f).gameObject().SetActive(false);
    AddSphere(scene, "disabled", {0, 0, -2}, 1.0f).SetEnabled(false);
    AddSphere(scene, "around the origin", {0, 0, 9}, 2.0f);
    AddSphere(scene, "behind", {0, 0, 20}, 1.0f);
    AddSphere(scene, "beyond reach", {0, 0, -50}, 1.0f);

    const Ray ray = TestCamera().ScreenPointToRay({400, 300});
    EXPECT_TRUE(Raycast(scene, ray, 30.0f).empty());
}

// The ray passes 2 units from the centre, so radius 0.5 misses. Scaling y alone by 5 gives 2.5,
// which reaches the ray although the offset is along x.
TEST(RaycastTest, RadiusFollowsTheLargestWorldScale) {
    Scene scene;
    SphereCollider& sphere = AddSphere(scene, "scaled", {2, 0, 0}, 0.5f);
    const Ray ray{{0, 0, 10}, {0, 0, -1}};
    EXPECT_TRUE(Raycast(scene, ray).empty());
    sphere.transform().SetLocalScale({1, 5, 1});
    const auto hits = Raycast(scene, ray);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, &sphere);
}

}  // namespace
}  // namespace kelvaro
