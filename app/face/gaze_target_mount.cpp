#include "app/face/gaze_target_mount.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "platform/engine/log.h"

namespace kelvaro {

GazeTargetMount::GazeTargetMount(GameObject& target, GameObject& viewerCamera,
                                 OptionalRef<GameObject> arCamera)
    : target_(RequireRef(Ref<GameObject>(target), "the gaze target mount needs the target")),
      viewerCamera_(
          RequireRef(Ref<GameObject>(viewerCamera), "the gaze target mount needs the viewer camera")),
      arCamera_(std::move(arCamera)) {}

void GazeTargetMount::MountOnArCamera() {
    HangTargetUnder(arCamera_.Get(), "AR camera");
}

void GazeTargetMount::MountOnViewerCamera() {
    HangTargetUnder(viewerCamera_.Get(), "viewer camera");
}

void GazeTargetMount::HangTargetUnder(GameObject* camera, std::string_view which) {
    if (camera == nullptr) {
        LogWarning("The gaze target stays where it is: there is no " + std::string(which));
        return;
    }
    target_->SetParent(camera, false);
    target_->transform().SetLocalPosition(glm::vec3(0.0f));
    target_->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace kelvaro
