#include "app/scene/stage.h"

#include <cmath>
#include <glm/glm.hpp>
#include <memory>

#include "platform/render/light.h"
#include "platform/render/material_parameters.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"

namespace kelvaro {
namespace {

constexpr float kFloorSize = 40.0f;  // metres: far wider than any shadow
constexpr Color kBackground{0.913f, 0.922f, 0.945f, 1.0f};
// A standing avatar of about 1.6 m fills the band between the bars; the point looked at lies a little
// below the body's middle, because the band's middle lies above the screen's.
constexpr glm::vec3 kEye{0.0f, 1.05f, 5.4f};
constexpr glm::vec3 kLookAt{0.0f, 0.72f, 0.0f};
constexpr float kPivotYaw = 180.0f;  // the pivot's depth axis points from the camera towards the avatars

}  // namespace

Stage BuildStage(Scene& scene) {
    GameObject& lightObject = scene.CreateObject("KeyLight");
    lightObject.transform().SetEulerAngles({50.0f, 155.0f, 0.0f});
    auto& light = lightObject.AddComponent<render::Light>();
    light.shadowSoftness = 0.05f;

    GameObject& floorObject = scene.CreateObject("ShadowFloor");
    auto& floor = floorObject.AddComponent<render::MeshRenderer>();
    floor.mesh = std::make_shared<render::Mesh>(render::MakePlane(kFloorSize));
    floor.materials = {render::MakeShadowFloorMaterial()};
    floor.shadowCastingMode = render::ShadowCastingMode::Off;

    GameObject& target = scene.CreateObject("CameraTarget");
    GameObject& pivot = scene.CreateObject("ObservationPivot", &target);
    pivot.transform().SetLocalPosition(kLookAt);
    const glm::vec3 toEye = kEye - kLookAt;
    const float pitch = glm::degrees(std::atan2(toEye.y, glm::length(glm::vec2(toEye.x, toEye.z))));
    pivot.transform().SetLocalEulerAngles({pitch, kPivotYaw, 0.0f});

    GameObject& viewShift = scene.CreateObject("ViewShift", &pivot);
    GameObject& cameraObject = scene.CreateObject("StageCamera", &viewShift);
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.clearColor = kBackground;
    camera.fieldOfView = 30.0f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 60.0f;
    cameraObject.transform().SetLocalPosition({0.0f, 0.0f, -glm::length(toEye)});
    return {camera, target, pivot, viewShift, floorObject};
}

}  // namespace kelvaro
