#include "platform/ar/ar_plane_manager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"

namespace kelvaro::ar {
namespace {

// A light see-through blue, so the floor under it still shows.
constexpr glm::vec4 kVisualColor{0.45f, 0.7f, 1.0f, 0.35f};

}  // namespace

ArPlaneManager::ArPlaneManager(std::shared_ptr<ArFramework> framework, const ArSession& session)
    : framework_(std::move(framework)), session_(session) {
    visualMaterial_ = std::make_shared<render::Material>();
    visualMaterial_->name = "PlaneVisual";
    visualMaterial_->shaderName = "VRM/UnlitTransparent";
    visualMaterial_->renderQueue = 3000;
    visualMaterial_->SetFloat("_CullMode", 0.0f);
    visualMaterial_->SetColor("_Color", kVisualColor);
    framework_->SetPlaneDetection(detection_);
}

void ArPlaneManager::Awake() {
    trackables_ = scene().CreateObject("Trackables", &gameObject());
}

void ArPlaneManager::SetRequestedDetectionMode(PlaneDetection detection) {
    detection_ = detection;
    framework_->SetPlaneDetection(detection);
}

void ArPlaneManager::Update() {
    if (trackables_->activeSelf() != session_->enabled()) trackables_->SetActive(session_->enabled());
    const std::vector<DetectedPlane> reported = framework_->planes();
    std::erase_if(planes_, [&](TrackedPlane& tracked) {
        const bool kept = std::any_of(reported.begin(), reported.end(),
                                      [&](const DetectedPlane& p) { return p.id == tracked.plane.id; });
        if (!kept && tracked.object) scene().Destroy(*tracked.object);
        return !kept;
    });
    for (const DetectedPlane& plane : reported) {
        auto known = std::find_if(planes_.begin(), planes_.end(),
                                  [&](const TrackedPlane& tracked) { return tracked.plane.id == plane.id; });
        if (known == planes_.end()) {
            planes_.push_back(MakePlaneObject(plane));
        } else {
            Follow(*known, plane);
        }
    }
}

TrackedPlane ArPlaneManager::MakePlaneObject(const DetectedPlane& plane) {
    GameObject& object = scene().CreateObject("ARPlane" + std::to_string(plane.id), trackables_.Get());
    GameObject& visual = scene().CreateObject("Visual", &object);
    auto& renderer = visual.AddComponent<render::MeshRenderer>();
    renderer.mesh = std::make_shared<render::Mesh>(render::MakePlane(1.0f));
    renderer.materials = {visualMaterial_};
    renderer.shadowCastingMode = render::ShadowCastingMode::Off;
    renderer.receiveShadows = false;
    TrackedPlane tracked{plane, object, visual};
    Follow(tracked, plane);
    return tracked;
}

void ArPlaneManager::Follow(TrackedPlane& tracked, const DetectedPlane& plane) {
    tracked.plane = plane;
    tracked.object->transform().SetPosition(plane.center);
    tracked.visual->transform().SetLocalScale({plane.size.x, 1.0f, plane.size.y});
}

}  // namespace kelvaro::ar
