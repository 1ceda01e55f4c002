/*
 * Both mode switches go through one helper that checks target and camera before it touches
 * anything, so a refused switch leaves the previous parent and pose intact.
 */
#include "app/face/look_at_target_parent_change.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/engine/log.h"

namespace kelvaro {

void LookAtTargetParentChange::ChangeLookAtTargetParentMainCamera() {
    HangTargetUnder(mainCamera.Get(), "mainCamera");
}

void LookAtTargetParentChange::ChangeLookAtTargetParentSubCamera() {
    HangTargetUnder(subCamera.Get(), "subCamera");
}

void LookAtTargetParentChange::HangTargetUnder(GameObject* camera, std::string_view cameraField) {
    if (!lookAtTargetObject) {
        LogWarning("The gaze target cannot move: lookAtTargetObject is not set");
        return;
    }
    if (camera == nullptr) {
        LogWarning("The gaze target stays where it is: " + std::string(cameraField) + " is not set");
        return;
    }
    lookAtTargetObject->SetParent(camera, false);
    // The local pose is relative to the new parent, so it is cleared after parenting; glm::quat
    // takes w first, which makes (1, 0, 0, 0) the identity.
    lookAtTargetObject->transform().SetLocalPosition(glm::vec3(0.0f));
    lookAtTargetObject->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace kelvaro
