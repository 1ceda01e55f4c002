#include "platform/ar/ar_camera_view.h"

#include <cmath>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/render/material_parameters.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"

namespace kelvaro::ar {
namespace {

// The quad stands just inside the far plane and covers screens up to this ratio of width to height.
constexpr float kFarFraction = 0.9f;
constexpr float kWidestAspect = 2.0f;

}  // namespace

ArCameraView::ArCameraView(std::shared_ptr<const ArFramework> framework, render::Camera& camera)
    : framework_(std::move(framework)), camera_(camera) {}

void ArCameraView::Awake() {
    picture_ = std::make_shared<render::Material>();
    picture_->name = "CameraImage";
    picture_->shaderName = "VRM/UnlitTexture";
    picture_->renderQueue = 1000;  // behind everything
    picture_->SetFloat("_CullMode", 0.0f);

    GameObject& quad = scene().CreateObject("CameraImage", &gameObject());
    const float distance = camera_->farClipPlane * kFarFraction;
    const float height = 2.0f * distance * std::tan(glm::radians(camera_->fieldOfView) * 0.5f);
    quad.transform().SetLocalPosition({0.0f, 0.0f, distance});
    // The plane faces +Y; turned to face the camera, with the picture's top up.
    quad.transform().SetLocalEulerAngles({90.0f, 180.0f, 0.0f});
    auto& renderer = quad.AddComponent<render::MeshRenderer>();
    renderer.mesh = std::make_shared<render::Mesh>(render::MakePlane(height * kWidestAspect));
    renderer.materials = {picture_};
    renderer.shadowCastingMode = render::ShadowCastingMode::Off;
    renderer.receiveShadows = false;
}

void ArCameraView::LateUpdate() {
    const CameraFrame frame = framework_->camera();
    transform().SetPosition(frame.position);
    transform().SetRotation(frame.rotation);
    if (frame.image) picture_->textures["_MainTex"] = frame.image;
}

}  // namespace kelvaro::ar
