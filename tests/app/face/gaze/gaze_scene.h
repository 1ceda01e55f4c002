// The gaze pieces of the main scene, built for tests: the stage with its orbiting viewer camera, a stand-in
// AR camera, the slot manager, the gaze toggle with its switch, the group of the two offset rows, and
// the shared target under the viewer camera. Avatars come from files written by the avatar tool, face the
// viewer as the hand-off turns them, and have their gaze registered and limited as the model set-up does.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "app/face/gaze_switch.h"
#include "app/face/gaze_target_mount.h"
#include "app/scene/stage.h"
#include "app/slots/model_slots.h"
#include "platform/engine/scene.h"
#include "platform/ui/toggle.h"
#include "platform/vrm/look_at_bone_applier.h"
#include "platform/vrm/vrm_look_at_head.h"

namespace kelvaro::testing {

// Where an eye looks, in degrees in its head's frame, measured from where it looked when loaded:
// yaw > 0 towards the avatar's right, pitch > 0 up.
struct EyeAim {
    float yaw = 0.0f;
    float pitch = 0.0f;
};

struct GazeAvatar {
    Ref<GameObject> root;
    Ref<vrm::VrmLookAtHead> gaze;  // empty for an avatar file without gaze
    Ref<vrm::VrmLookAtBoneApplier> eyes;
    Ref<GameObject> head;

    EyeAim LeftEyeAim() const;
    EyeAim RightEyeAim() const;
    // The gaze target's world position in the head's local frame.
    glm::vec3 TargetInHead() const;

    glm::vec3 leftEyeLoaded{0.0f};  // each eye's look direction in the head's frame, at load
    glm::vec3 rightEyeLoaded{0.0f};
};

struct GazeScene {
    GazeScene();

    // Builds the avatar in `path`, shows it in `slot` facing the viewer and registers its gaze.
    GazeAvatar LoadAvatar(int slot, const std::string& path);
    // The user taps the gaze toggle.
    void TapToggle();
    // The user picks `slot`: it becomes current and the switch shows its state.
    void SelectSlot(int slot);
    void RunFrames(int count);

    Scene scene;
    Stage stage;
    GameObject& arCamera;
    GameObject& lookAtTarget;
    GameObject& offsetRows;
    ModelSlots& slots;
    ui::Toggle& toggle;
    GazeSwitch& switcher;
    GazeTargetMount& targetMount;
    int toggleNotifications = 0;
};

}  // namespace kelvaro::testing
