/*
 * Adds everything but the avatars to a scene and aims the camera at them. BuildStudio creates the
 * light, the floor and the camera, then hands back a reference to that camera. FrameBounds later
 * places the same camera from a bounding box and the picture's aspect. It reads the camera's field
 * of view, so a change to that has to come before the call.
 */
#include "apps/kelvaro-render/studio.h"

#include <algorithm>
#include <cmath>

#include "platform/render/light.h"
#include "platform/render/material_parameters.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"

namespace kelvaro::render_app {
namespace {

constexpr float kFloorSize = 40.0f;    // metres: far wider than any shadow
constexpr float kFrameMargin = 1.08f;  // room around the avatars

}  // namespace

render::Camera& BuildStudio(Scene& scene, const Color& background) {
    GameObject& lightObject = scene.CreateObject("Directional Light");
    lightObject.transform().SetEulerAngles({50.0f, 150.0f, 0.0f});  // from the front left, above
    lightObject.AddComponent<render::Light>();

    GameObject& floorObject = scene.CreateObject("Shadow Floor");
    auto& floor = floorObject.AddComponent<render::MeshRenderer>();
    floor.mesh = std::make_shared<render::Mesh>(render::MakePlane(kFloorSize));
    floor.materials = {render::MakeShadowFloorMaterial()};
    floor.shadowCastingMode = render::ShadowCastingMode::Off;

    GameObject& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.clearColor = background;
    return camera;
}

void FrameBounds(render::Camera& camera, const render::Bounds& box, float aspect) {
    const glm::vec3 center = box.center();
    const glm::vec3 half = box.size() * 0.5f * kFrameMargin;
    const float tanVertical = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // The larger of the two distances wins, so neither height nor width is cut off; half.z is
    // added because the fit must hold at the box's front face. With tanVertical 0.5, aspect 0.5625
    // and a box 1 wide and 2 high, height needs 1.08 / 0.5 = 2.16 and width 0.54 / 0.28125 = 1.92,
    // so height decides.
    const float distance = std::max(half.y / tanVertical, half.x / (tanVertical * aspect)) + half.z;
    // A little above the middle, looking slightly down, as a photographer stands.
    const glm::vec3 eye = center + glm::vec3(0.0f, half.y * 0.12f, distance);
    camera.transform().SetPosition(eye);
    camera.transform().LookAt(center);
    // A quarter of the gap to the box's front face, with a floor of 0.05 that keeps the near plane
    // above zero for tiny boxes.
    camera.nearClipPlane = std::max(0.05f, (distance - half.z) * 0.25f);
    camera.farClipPlane = distance + half.z + 30.0f;
}

}  // namespace kelvaro::render_app
