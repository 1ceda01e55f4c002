// The model set-up: prepares an avatar that has just been filed in a slot so that the other subsystems
// can drive it. It runs once per avatar, inside the hand-off (VRoidMain).
//
// VroidAttacher(model, n), in this order:
//    1. take the avatar's animation component (`animator`) from the root;
//    2. give it slot n's controller asset from `animatorController_array` and switch root motion on;
//    3. register it with the posing component (`SetVroidAnimator`);
//    4. register it with the pose mixer (`SetAnimator`);
//    5. mark slot n as holding a set-up avatar (`SetOnModelFlag`);
//    7. blink: find the face and its naming family (face_lookup.h); the face's mesh becomes
//       `face_skinnedMeshRenderer`; with a matching family the root gets an `AutoBlink` (reused when
//       it has one) with the face object and the family's three names, entered as slot n's blink;
//    8. face driver: the root gets a `FaceExpressionDriver`; when the face object (face_lookup.h) has a
//       skinned mesh the driver is built with it and resolves its face channels;
//    9. cheek blush: with a humanoid head bone, a copy of `sekimenVroidPrefab` goes onto the head at its
//       origin with its orientation, and the driver resolves the blush channels on its two children;
//   10. make the skinned meshes of the root's direct children, and of the direct children of "Hairs",
//       keep updating when off screen; meshes deeper down are left as the loader made them;
//   11. gaze: the loader's gaze component becomes slot n's, updates after animation, looks at
//       `lookAtTargetObject`, and is switched off, so a new avatar does not follow the target until the
//       user turns gaze on;
//   12. eye-bone limits: each of the four curve mappers takes 20 degrees of gaze, and the eyes turn at
//       most 3 degrees upwards; the other output maxima stay as the file gives them.
// Steps 7 and 11 end by showing the slot's blink and gaze switches again when n is the current slot:
// the blink as the slot remembers it, the gaze off, which is how the new avatar stands.
// A registration whose component is not set is skipped: a subsystem that is not present receives none.
// The outline step (6) and the expression panel's registrations belong to components that are not part
// of the application yet; this set-up does not do them.
//
// An avatar that cannot be registered fully is refused before anything changes, so a slot is never
// half filled: CannotSetUpReason tells why. That is an avatar without a humanoid animation component
// (plain glTF), or a scene that gives the set-up no slot manager or no controller for the slot. Plain
// glTF files are refused earlier still, by the file import, with a message to the user.
#pragma once

#include <array>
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

class AnimationMixManager;
class ChangeAnimationClip;
class CheekBlushTemplate;
class AutoBlink;
class BlinkSwitch;
class FaceExpressionDriver;
class GazeSwitch;

class VRoidAttacher_cs : public Component {
public:
    Ref<Animator> animator;  // of the avatar set up last
    std::array<std::shared_ptr<const AnimatorController>, kSlotCount> animatorController_array;
    Ref<ChangeAnimationClip> _changeAnimationClip;
    Ref<AnimationMixManager> _animationMixManager;
    Ref<ModelSlots> _modelNumberManager;
    Ref<BlinkSwitch> vRoidEyeCloseSwitcher_cs;
    Ref<AutoBlink> eye_close_cs;                                // attached last
    Ref<render::SkinnedMeshRenderer> face_skinnedMeshRenderer;  // found last
    Ref<FaceExpressionDriver> vRoidBlendShape_cs;               // attached last
    std::shared_ptr<const CheekBlushTemplate> sekimenVroidPrefab;
    Ref<GazeSwitch> vRoidLookAtSwitcher_cs;
    Ref<GameObject> lookAtTargetObject;  // the shared gaze target every avatar looks at

    // Empty when VroidAttacher can set this avatar up in slot modelNumber; else why it cannot.
    std::string CannotSetUpReason(const GameObject& model, int modelNumber) const;
    // Sets up `model` (an avatar root) for slot modelNumber; a refused avatar is left untouched (logged).
    void VroidAttacher(GameObject& model, int modelNumber);

private:
    void RegisterAnimator(Animator& modelAnimator, int modelNumber);
    void AttachBlink(GameObject& model, int modelNumber);
    void AttachFaceDriver(GameObject& model, const Animator& modelAnimator);
    static void KeepMeshesUpdatingOffscreen(const GameObject& model);
    void RegisterGaze(GameObject& model, int modelNumber);
    static void LimitEyeBones(GameObject& model);
};

}  // namespace kelvaro
