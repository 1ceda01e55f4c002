// The model set-up: prepares an avatar that has just been filed in a slot so that the other subsystems
// can drive it. It runs once per avatar, inside the hand-off (AvatarHandOff).
//
// SetUp(model, slot), in this order:
//    1. take the avatar's animation component from the root;
//    2. give it the slot's controller asset and switch root motion on;
//    3. register it with the posing component (`AdoptAvatar`);
//    4. register it with the pose mixer (`AdoptAvatar`);
//    5. mark the slot as holding a set-up avatar;
//    6. the root gets an `OutlineWidths`, which collects the avatar's toon materials when it starts;
//    7. blink: find the face and its naming family (face_lookup.h); with a matching family the root gets
//       an `AutoBlink` (reused when it has one) with the face object and the family's three names,
//       entered as the slot's blink; a VRM 1.0 avatar without a matching family whose blink expression
//       binds anything gets one that blinks through that expression;
//    8. face driver: the root gets a `FaceExpressionDriver`; when the face object (face_lookup.h) has a
//       skinned mesh it becomes the driver's face and the driver resolves its face channels;
//    9. cheek blush: with a humanoid head bone, a copy of the cheek-blush template goes onto the head at
//       its origin with its orientation, its ovals shaped for the avatar's face (cheek_placement.h: fitted
//       to the face mesh and its eyes; without a face mesh, the built-in avatar's), and the driver resolves
//       the blush channels on its two children;
//   10. make the skinned meshes of the root's direct children, and of the direct children of "Hairs",
//       keep updating when off screen; meshes deeper down are left as the loader made them;
//   11. gaze: the loader's gaze component becomes the slot's, updates after animation, looks at the
//       shared gaze target, and is switched off, so a new avatar does not follow the target until the
//       user turns gaze on;
//   12. eye-bone limits: each of the four curve mappers takes 20 degrees of gaze, and the eyes turn at
//       most 3 degrees upwards; the other output maxima stay as the file gives them.
//   13. breathing: the root gets a `BreathController` (reused when it has one), entered as the slot's.
// Steps 7 and 11 end by showing the slot's blink and gaze switches again when it is the current slot:
// the blink as the slot remembers it, the gaze off, which is how the new avatar stands. Steps 8 and 11
// also enter the face driver and the gaze component with the expression panel, step 7 gives the blink
// the scene's keys for its test hook.
// Each registration stands on its own: a subsystem that is not present receives none.
//
// An avatar that cannot be registered fully is refused before anything changes, so a slot is never
// half filled: CannotSetUpReason tells why. That is an avatar without a humanoid animation component
// (plain glTF), or a slot without a controller. Plain glTF files are refused earlier still, by the file
// import, with a message to the user.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/animator_controller.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro {

class PoseMixer;
class PoseLibrary;
class CheekBlushTemplate;
class AutoBlink;
class FaceExpressionDriver;
class BlinkSwitch;
class GazeSwitch;
class ExpressionPanel;
class BreathSwitch;
class Input;

class AvatarSetUp : public Component {
public:
    struct Dependencies {
        Ref<ModelSlots> slots;
        // Each slot's controller asset; a slot without one refuses avatars.
        PerSlot<std::shared_ptr<const AnimatorController>> controllers;
        // Without one, no avatar gets a cheek blush.
        std::shared_ptr<const CheekBlushTemplate> cheekBlushTemplate = {};
        OptionalRef<PoseLibrary> posing = {};
        OptionalRef<PoseMixer> mixer = {};
        OptionalRef<BlinkSwitch> blinks = {};
        OptionalRef<GazeSwitch> gazes = {};
        OptionalRef<ExpressionPanel> expressions = {};
        OptionalRef<BreathSwitch> breathing = {};
        // The keyboard of the blink's test hook; none: no hook.
        const Input* keys = nullptr;
        // Whether the keys go to typing (a focused text field), when the hook keeps still.
        std::function<bool()> keyboardTaken = {};
    };

    // What the last set-up found and attached; entries read empty once the avatar is deleted.
    struct LastSetUp {
        Ref<Animator> animator;
        Ref<render::SkinnedMeshRenderer> faceMesh;  // the blink step's face mesh
        Ref<AutoBlink> blink;
        Ref<FaceExpressionDriver> faceDriver;
    };

    explicit AvatarSetUp(Dependencies dependencies);

    // Optional: the shared target every avatar's gaze looks at; without one a gaze looks at nothing.
    void SetGazeTarget(Ref<GameObject> target) { gazeTarget_ = std::move(target); }

    // Empty when SetUp can set this avatar up in the slot; else why it cannot.
    std::string CannotSetUpReason(const GameObject& model, Slot slot) const;
    // Sets up `model` (an avatar root) for the slot; a refused avatar is left untouched (logged).
    void SetUp(GameObject& model, Slot slot);

    const LastSetUp& last() const { return last_; }
    const std::shared_ptr<const AnimatorController>& controller(Slot slot) const {
        return controllers_[slot];
    }

private:
    void RegisterAnimator(Animator& modelAnimator, Slot slot);
    void AttachBlink(GameObject& model, Slot slot);
    void AttachFaceDriver(GameObject& model, const Animator& modelAnimator, Slot slot);
    void AttachBreathing(GameObject& model, Slot slot);
    static void KeepMeshesUpdatingOffscreen(const GameObject& model);
    void RegisterGaze(GameObject& model, Slot slot);
    static void LimitEyeBones(GameObject& model);

    Ref<ModelSlots> slots_;
    PerSlot<std::shared_ptr<const AnimatorController>> controllers_;
    std::shared_ptr<const CheekBlushTemplate> cheekBlushTemplate_;
    OptionalRef<PoseLibrary> posing_;
    OptionalRef<PoseMixer> mixer_;
    OptionalRef<BlinkSwitch> blinks_;
    OptionalRef<GazeSwitch> gazes_;
    OptionalRef<ExpressionPanel> expressions_;
    OptionalRef<BreathSwitch> breathing_;
    const Input* keys_;
    std::function<bool()> keyboardTaken_;
    Ref<GameObject> gazeTarget_;
    LastSetUp last_;
};

}  // namespace kelvaro
