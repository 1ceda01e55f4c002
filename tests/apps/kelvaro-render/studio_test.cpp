// The studio camera frames a box of any size: every corner inside the picture and between the clip planes.
// Avatars stand on the floor wherever their feet are.
#include "apps/kelvaro-render/studio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "apps/kelvaro-render/avatar_staging.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"

namespace kelvaro::render_app {
namespace {

TEST(StudioCamera, FramesBoxesFromMillimetresToBuildingsBetweenItsClipPlanes) {
    struct Case {
        const char* name;
        glm::vec3 min, max;
    };
    const std::vector<Case> cases = {
        {"a 5 mm bead", {-0.0025f, -0.0025f, -0.0025f}, {0.0025f, 0.0025f, 0.0025f}},
        {"a 3 cm figurine standing", {-0.01f, 0.0f, -0.005f}, {0.01f, 0.03f, 0.005f}},
        {"an avatar", {-0.8f, 0.0f, -0.2f}, {0.8f, 1.7f, 0.2f}},
        {"a flat tile", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
        {"a building", {-40.0f, 0.0f, -30.0f}, {40.0f, 120.0f, 30.0f}},
    };
    constexpr float kAspect = 16.0f / 9.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        render::Camera& camera = BuildStudio(scene, Color{});
        render::Bounds box;
        box.Encapsulate(c.min);
        box.Encapsulate(c.max);
        FrameBounds(camera, box, kAspect);
        ASSERT_GT(camera.nearClipPlane, 0.0f);
        // Depth precision: the planes follow the box, not fixed lengths.
        EXPECT_LT(camera.farClipPlane / camera.nearClipPlane, 1000.0f);
        const glm::mat4 toClip = camera.ProjectionMatrix(kAspect) * camera.ViewMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 point((corner & 1) ? c.max.x : c.min.x, (corner & 2) ? c.max.y : c.min.y,
                                  (corner & 4) ? c.max.z : c.min.z);
            const glm::vec4 clip = toClip * glm::vec4(point, 1.0f);
            ASSERT_GT(clip.w, 0.0f) << "corner " << corner << " behind the camera";
            const glm::vec3 ndc = glm::vec3(clip) / clip.w;
            EXPECT_LT(glm::abs(ndc.x), 1.0f) << "corner " << corner;
            EXPECT_LT(glm::abs(ndc.y), 1.0f) << "corner " << corner;
            EXPECT_LT(glm::abs(ndc.z), 1.0f) << "corner " << corner << " outside the clip planes";
        }
    }
}

TEST(StudioFloor, LiesUnderTheAvatarsLowestPoint) {
    Scene scene;
    JobPool jobs;
    std::vector<StagedAvatar> avatars(1);
    const std::string path =
        (std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "avatars" / "builtin.vrm").string();
    ASSERT_EQ(LoadAvatar(scene, jobs, path, avatars[0]), "");
    // Lifted off y = 0, as a model whose origin is not at its feet is.
    avatars[0].avatar.root()->transform().SetPosition({0.0f, 0.3f, 0.0f});
    const render::Bounds row = StandInRow(avatars);
    ASSERT_GT(row.min.y, 0.2f);
    PlaceFloorUnder(scene, avatars, row);
    const GameObject* floor = scene.Find("Shadow Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_NEAR(floor->transform().position().y, row.min.y, 1e-5f);
}

}  // namespace
}  // namespace kelvaro::render_app
