#include "apps/kelvaro-render/studio.h"

#include <algorithm>
#include <cmath>

#include "platform/render/light.h"
#include "platform/render/material_parameters.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"

namespace kelvaro::render_app {
namespace {

constexpr float kFloorSize = 40.0f;     // metres: far wider than any shadow
constexpr float kFrameMargin = 1.08f;   // room around the avatars
constexpr float kSmallestHalf = 1e-4f;  // metres: a box with no size is framed as one this big
// The clip planes as parts of the camera's distance to the box's front and back: the near plane well in
// front (the camera looks slightly down, so the top front edge comes closer), the far one well behind, so
// that the shadows on the floor beyond the avatars stay in the picture.
constexpr float kNearPart = 0.25f;
constexpr float kFarTimes = 4.0f;

}  // namespace

render::Camera& BuildStudio(Scene& scene, const Color& background) {
    GameObject& lightObject = scene.CreateObject("Directional Light");
    lightObject.transform().SetEulerAngles({50.0f, 150.0f, 0.0f});  // from the front left, above
    lightObject.AddComponent<render::Light>();

    GameObject& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.clearColor = background;
    return camera;
}

void PlaceFloor(Scene& scene, float height) {
    GameObject& floorObject = scene.CreateObject("Shadow Floor");
    floorObject.transform().SetPosition({0.0f, height, 0.0f});
    auto& floor = floorObject.AddComponent<render::MeshRenderer>();
    floor.mesh = std::make_shared<render::Mesh>(render::MakePlane(kFloorSize));
    floor.materials = {render::MakeShadowFloorMaterial()};
    floor.shadowCastingMode = render::ShadowCastingMode::Off;
}

void FrameBounds(render::Camera& camera, const render::Bounds& box, float aspect) {
    const glm::vec3 center = box.center();
    const glm::vec3 half = glm::max(box.size() * 0.5f * kFrameMargin, glm::vec3(kSmallestHalf));
    const float tanVertical = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float distance = std::max(half.y / tanVertical, half.x / (tanVertical * aspect)) + half.z;
    // A little above the middle, looking slightly down, as a photographer stands.
    const glm::vec3 eye = center + glm::vec3(0.0f, half.y * 0.12f, distance);
    camera.transform().SetPosition(eye);
    camera.transform().LookAt(center);
    // From the box's size alone: a model a few centimetres tall is framed as well as a building.
    camera.nearClipPlane = (distance - half.z) * kNearPart;
    camera.farClipPlane = (distance + half.z) * kFarTimes;
}

}  // namespace kelvaro::render_app
