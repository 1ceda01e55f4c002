#include "app/shell/vroid_attacher_cs.h"

#include <utility>

#include "app/face/auto_blink.h"
#include "app/face/blink_switch.h"
#include "app/face/cheek_blush.h"
#include "app/face/face_expression_driver.h"
#include "app/face/gaze_switch.h"
#include "app/posing/animation_mix_manager.h"
#include "app/posing/change_animation_clip.h"
#include "app/shell/face_lookup.h"
#include "app/shell/humanoid_animator.h"
#include "platform/engine/log.h"
#include "platform/vrm/look_at_bone_applier.h"
#include "platform/vrm/vrm_look_at_head.h"

namespace kelvaro {
namespace {

// Looks one level down only, and the parent's own mesh is not touched.
void KeepChildMeshesUpdatingOffscreen(const GameObject& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        if (auto* mesh = parent.child(i).GetComponent<render::SkinnedMeshRenderer>())
            mesh->updateWhenOffscreen = true;
    }
}

}  // namespace

std::string VRoidAttacher_cs::CannotSetUpReason(const GameObject& model, int modelNumber) const {
    if (modelNumber < 0 || modelNumber >= kSlotCount)
        return "there is no slot " + std::to_string(modelNumber);
    if (!_modelNumberManager) return "the set-up has no slot manager";
    if (animatorController_array[static_cast<size_t>(modelNumber)] == nullptr) {
        return "the set-up has no animation controller for slot " + std::to_string(modelNumber);
    }
    if (FindHumanoidAnimator(model) == nullptr) return "the avatar has no humanoid animation component";
    return {};
}

void VRoidAttacher_cs::VroidAttacher(GameObject& model, int modelNumber) {
    // Everything that can refuse the avatar is tested before the first change, so the steps below
    // need no way to undo their work.
    if (const std::string reason = CannotSetUpReason(model, modelNumber); !reason.empty()) {
        LogError("VroidAttacher: " + model.name() + " is not set up: " + reason);
        return;
    }
    Animator& modelAnimator = *FindHumanoidAnimator(model);
    RegisterAnimator(modelAnimator, modelNumber);
    AttachBlink(model, modelNumber);
    AttachFaceDriver(model, modelAnimator);
    KeepMeshesUpdatingOffscreen(model);
    RegisterGaze(model, modelNumber);
    LimitEyeBones(model);
}

void VRoidAttacher_cs::RegisterAnimator(Animator& modelAnimator, int modelNumber) {
    animator = modelAnimator;
    modelAnimator.SetRuntimeAnimatorController(animatorController_array[static_cast<size_t>(modelNumber)]);
    modelAnimator.SetApplyRootMotion(true);
    if (_changeAnimationClip) _changeAnimationClip->SetVroidAnimator(modelAnimator);
    if (_animationMixManager) _animationMixManager->SetAnimator(modelAnimator);
    _modelNumberManager->MarkFilled(Slot::At(modelNumber));
}

void VRoidAttacher_cs::AttachBlink(GameObject& model, int modelNumber) {
    const BlinkFace found = FindBlinkFace(model);
    if (found.face == nullptr) return;
    face_skinnedMeshRenderer = found.mesh;
    if (found.names == nullptr) return;
    AutoBlink::Face face{found.face, found.names->eyesClosed, found.names->smilingEyes, found.names->mouthA};
    auto* blink = model.GetComponent<AutoBlink>();
    if (blink != nullptr) {
        blink->SetFace(std::move(face));
    } else {
        blink = &model.AddComponent<AutoBlink>(std::move(face));
    }
    eye_close_cs = blink;
    if (vRoidEyeCloseSwitcher_cs) vRoidEyeCloseSwitcher_cs->Register(Slot::At(modelNumber), *blink);
}

void VRoidAttacher_cs::AttachFaceDriver(GameObject& model, const Animator& modelAnimator) {
    // A "Face" without a mesh is not passed over for "Face.baked".
    GameObject* face = FindFaceObject(model);
    auto* faceMesh = face != nullptr ? face->GetComponent<render::SkinnedMeshRenderer>() : nullptr;
    auto& driver = model.AddComponent<FaceExpressionDriver>(Ref<render::SkinnedMeshRenderer>(faceMesh));
    vRoidBlendShape_cs = driver;
    Transform* head = modelAnimator.GetBoneTransform(HumanBodyBones::Head);
    if (head == nullptr || sekimenVroidPrefab == nullptr) return;
    GameObject& blush = sekimenVroidPrefab->Instantiate(scene());
    blush.SetParent(&head->gameObject(), /*keepWorldPlacement=*/true);
    blush.transform().SetLocalPosition(glm::vec3(0.0f));
    blush.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    driver.AttachBlush(blush);
}

void VRoidAttacher_cs::KeepMeshesUpdatingOffscreen(const GameObject& model) {
    KeepChildMeshesUpdatingOffscreen(model);
    // "Hairs" is itself a direct child, so a mesh on it was handled by the call above; this call
    // adds the meshes one level below it.
    if (const GameObject* hairs = model.FindChild("Hairs")) KeepChildMeshesUpdatingOffscreen(*hairs);
}

void VRoidAttacher_cs::RegisterGaze(GameObject& model, int modelNumber) {
    auto* gaze = model.GetComponent<vrm::VrmLookAtHead>();
    if (gaze == nullptr) return;
    gaze->updateTiming = vrm::LookAtUpdateTiming::AfterAnimation;
    gaze->target = lookAtTargetObject;
    gaze->SetEnabled(false);
    if (vRoidLookAtSwitcher_cs) vRoidLookAtSwitcher_cs->Register(Slot::At(modelNumber), *gaze);
}

// Changes the mappers of this avatar's own component. With these values an upward gaze of 20
// degrees reaches the full 3 degrees of eye turn.
void VRoidAttacher_cs::LimitEyeBones(GameObject& model) {
    auto* eyes = model.GetComponent<vrm::VrmLookAtBoneApplier>();
    if (eyes == nullptr) return;
    constexpr float kGazeRange = 20.0f;  // degrees of gaze that reach each mapper's output maximum
    for (vrm::CurveMapper* mapper :
         {&eyes->horizontalOuter, &eyes->horizontalInner, &eyes->verticalDown, &eyes->verticalUp}) {
        mapper->inputRange = kGazeRange;
    }
    eyes->verticalUp.outputMaximum = 3.0f;
}

}  // namespace kelvaro
