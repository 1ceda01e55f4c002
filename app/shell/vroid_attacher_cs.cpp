#include "app/shell/vroid_attacher_cs.h"

#include "app/posing/animation_mix_manager.h"
#include "app/posing/change_animation_clip.h"
#include "app/shell/humanoid_animator.h"
#include "platform/engine/log.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro {
namespace {

void KeepChildMeshesUpdatingOffscreen(const GameObject& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        if (auto* mesh = parent.child(i).GetComponent<render::SkinnedMeshRenderer>())
            mesh->updateWhenOffscreen = true;
    }
}

}  // namespace

std::string VRoidAttacher_cs::CannotSetUpReason(const GameObject& model, int modelNumber) const {
    if (modelNumber < 0 || modelNumber >= kModelSlotCount)
        return "there is no slot " + std::to_string(modelNumber);
    if (!_modelNumberManager) return "the set-up has no slot manager";
    if (animatorController_array[static_cast<size_t>(modelNumber)] == nullptr) {
        return "the set-up has no animation controller for slot " + std::to_string(modelNumber);
    }
    if (FindHumanoidAnimator(model) == nullptr) return "the avatar has no humanoid animation component";
    return {};
}

void VRoidAttacher_cs::VroidAttacher(GameObject& model, int modelNumber) {
    if (const std::string reason = CannotSetUpReason(model, modelNumber); !reason.empty()) {
        LogError("VroidAttacher: " + model.name() + " is not set up: " + reason);
        return;
    }
    Animator& modelAnimator = *FindHumanoidAnimator(model);
    RegisterAnimator(modelAnimator, modelNumber);
    KeepMeshesUpdatingOffscreen(model);
}

void VRoidAttacher_cs::RegisterAnimator(Animator& modelAnimator, int modelNumber) {
    animator = modelAnimator;
    modelAnimator.SetRuntimeAnimatorController(animatorController_array[static_cast<size_t>(modelNumber)]);
    modelAnimator.SetApplyRootMotion(true);
    if (_changeAnimationClip) _changeAnimationClip->SetVroidAnimator(modelAnimator);
    if (_animationMixManager) _animationMixManager->SetAnimator(modelAnimator);
    _modelNumberManager->SetOnModelFlag(modelNumber);
}

void VRoidAttacher_cs::KeepMeshesUpdatingOffscreen(const GameObject& model) {
    KeepChildMeshesUpdatingOffscreen(model);
    if (const GameObject* hairs = model.FindChild("Hairs")) KeepChildMeshesUpdatingOffscreen(*hairs);
}

}  // namespace kelvaro
