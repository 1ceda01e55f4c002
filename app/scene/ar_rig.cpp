#include "app/scene/ar_rig.h"

#include <utility>

#include "platform/ar/ar_camera_view.h"
#include "platform/ar/desktop_ar_framework.h"

namespace kelvaro {
namespace {

// A phone camera's view, tall: about 60° from top to bottom.
constexpr float kDeviceFieldOfView = 60.0f;

}  // namespace

ArRig BuildArRig(Scene& scene, std::shared_ptr<ar::ArFramework> framework) {
    if (!framework) framework = std::make_shared<ar::DesktopArFramework>();
    auto& session = scene.CreateObject("ARSession").AddComponent<ar::ArSession>(framework);
    session.SetEnabled(false);

    GameObject& cameraObject = scene.CreateObject("ARCamera");
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.fieldOfView = kDeviceFieldOfView;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 30.0f;
    cameraObject.AddComponent<ar::ArCameraView>(framework, camera);
    cameraObject.SetActive(false);

    GameObject& planesObject = scene.CreateObject("ARPlanes");
    auto& planes = planesObject.AddComponent<ar::ArPlaneManager>(framework, session);
    planes.SetRequestedDetectionMode(ar::PlaneDetection::Horizontal);
    auto& raycaster = planesObject.AddComponent<ar::ArRaycastManager>(planes, camera);
    return {session, camera, planes, raycaster};
}

}  // namespace kelvaro
