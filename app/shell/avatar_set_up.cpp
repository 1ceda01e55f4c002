#include "app/shell/avatar_set_up.h"

#include <optional>
#include <utility>

#include "app/face/auto_blink.h"
#include "app/face/blink_switch.h"
#include "app/face/breath_controller.h"
#include "app/face/breath_switch.h"
#include "app/face/cheek_blush.h"
#include "app/face/cheek_placement.h"
#include "app/face/expression_panel.h"
#include "app/face/face_expression_driver.h"
#include "app/face/gaze_switch.h"
#include "app/looks/outline_widths.h"
#include "app/posing/pose_library.h"
#include "app/posing/pose_mixer.h"
#include "app/shell/face_lookup.h"
#include "app/shell/humanoid_animator.h"
#include "platform/engine/log.h"
#include "platform/vrm/look_at_bone_applier.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"
#include "platform/vrm/vrm_look_at_head.h"
#include "platform/vrm/vrm_meta.h"

namespace kelvaro {
namespace {

void KeepChildMeshesUpdatingOffscreen(const GameObject& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        if (auto* mesh = parent.child(i).GetComponent<render::SkinnedMeshRenderer>())
            mesh->updateWhenOffscreen = true;
    }
}

// The eyes' centres in the head's space, when the avatar has both eye bones.
std::optional<EyeBones> EyeBonesOf(const Animator& animator, const Transform& head) {
    const Transform* right = animator.GetBoneTransform(HumanBodyBones::RightEye);
    const Transform* left = animator.GetBoneTransform(HumanBodyBones::LeftEye);
    if (right == nullptr || left == nullptr) return std::nullopt;
    const glm::mat4 toHead = head.worldToLocalMatrix();
    return EyeBones{glm::vec3(toHead * glm::vec4(right->position(), 1.0f)),
                    glm::vec3(toHead * glm::vec4(left->position(), 1.0f))};
}

// The expressions of a VRM 1.0 avatar whose blink expression binds anything, or nullptr.
vrm::VrmBlendShapeProxy* Vrm1BlinkExpressions(GameObject& model) {
    const auto* meta = model.GetComponent<vrm::VrmMeta>();
    auto* expressions = model.GetComponent<vrm::VrmBlendShapeProxy>();
    if (meta == nullptr || !meta->vrm1 || expressions == nullptr) return nullptr;
    const int blink = expressions->FindGroup("blink");
    if (blink < 0) return nullptr;
    const vrm::VrmBlendShapeProxy::Group& group = expressions->groups[static_cast<size_t>(blink)];
    return group.binds.empty() && group.materialValues.empty() ? nullptr : expressions;
}

}  // namespace

AvatarSetUp::AvatarSetUp(Dependencies dependencies)
    : slots_(RequireRef(dependencies.slots, "the set-up needs the slot manager")),
      controllers_(std::move(dependencies.controllers)),
      cheekBlushTemplate_(std::move(dependencies.cheekBlushTemplate)),
      posing_(dependencies.posing),
      mixer_(dependencies.mixer),
      blinks_(dependencies.blinks),
      gazes_(dependencies.gazes),
      expressions_(dependencies.expressions),
      breathing_(dependencies.breathing),
      keys_(dependencies.keys),
      keyboardTaken_(std::move(dependencies.keyboardTaken)) {}

std::string AvatarSetUp::CannotSetUpReason(const GameObject& model, Slot slot) const {
    if (controllers_[slot] == nullptr) {
        return "the set-up has no animation controller for slot " + std::to_string(slot.number());
    }
    if (FindHumanoidAnimator(model) == nullptr) return "the avatar has no humanoid animation component";
    return {};
}

void AvatarSetUp::SetUp(GameObject& model, Slot slot) {
    if (const std::string reason = CannotSetUpReason(model, slot); !reason.empty()) {
        LogError("SetUp: " + model.name() + " is not set up: " + reason);
        return;
    }
    Animator& modelAnimator = *FindHumanoidAnimator(model);
    RegisterAnimator(modelAnimator, slot);
    model.AddComponent<OutlineWidths>();  // it collects the avatar's toon materials when it starts
    AttachBlink(model, slot);
    AttachFaceDriver(model, modelAnimator, slot);
    KeepMeshesUpdatingOffscreen(model);
    RegisterGaze(model, slot);
    LimitEyeBones(model);
    AttachBreathing(model, slot);
}

void AvatarSetUp::RegisterAnimator(Animator& modelAnimator, Slot slot) {
    last_.animator = modelAnimator;
    modelAnimator.SetRuntimeAnimatorController(controllers_[slot]);
    modelAnimator.SetApplyRootMotion(true);
    if (PoseLibrary* posing = posing_.Get()) posing->AdoptAvatar(modelAnimator);
    if (PoseMixer* mixer = mixer_.Get()) mixer->AdoptAvatar(modelAnimator);
    slots_->MarkFilled(slot);
}

void AvatarSetUp::AttachBlink(GameObject& model, Slot slot) {
    const BlinkFace found = FindBlinkFace(model);
    if (found.face != nullptr) last_.faceMesh = found.mesh;
    // A VRM 1.0 avatar without the naming families' shapes blinks through its own blink expression.
    vrm::VrmBlendShapeProxy* expressions = found.names == nullptr ? Vrm1BlinkExpressions(model) : nullptr;
    if (found.names == nullptr && expressions == nullptr) return;
    AutoBlink::Face face;
    if (found.names != nullptr)
        face = {found.face, found.names->eyesClosed, found.names->smilingEyes, found.names->mouthA};
    auto* blink = model.GetComponent<AutoBlink>();
    if (blink != nullptr) {
        blink->SetFace(std::move(face));
    } else {
        blink = &model.AddComponent<AutoBlink>(std::move(face));
    }
    if (expressions != nullptr) blink->UseExpression(*expressions);
    last_.blink = blink;
    if (keys_ != nullptr) blink->EnableKeyHook(*keys_, keyboardTaken_);
    if (BlinkSwitch* blinks = blinks_.Get()) blinks->Register(slot, *blink);
}

void AvatarSetUp::AttachFaceDriver(GameObject& model, const Animator& modelAnimator, Slot slot) {
    // A "Face" without a mesh is not passed over for "Face.baked".
    GameObject* face = FindFaceObject(model);
    auto* faceMesh = face != nullptr ? face->GetComponent<render::SkinnedMeshRenderer>() : nullptr;
    auto& driver = model.AddComponent<FaceExpressionDriver>(Ref<render::SkinnedMeshRenderer>(faceMesh));
    last_.faceDriver = driver;
    Transform* head = modelAnimator.GetBoneTransform(HumanBodyBones::Head);
    if (head != nullptr && cheekBlushTemplate_ != nullptr) {
        GameObject& blush =
            faceMesh != nullptr
                ? cheekBlushTemplate_->Instantiate(
                      scene(), FitCheekPlacement(*faceMesh, *head, EyeBonesOf(modelAnimator, *head)))
                : cheekBlushTemplate_->Instantiate(scene());
        blush.SetParent(&head->gameObject(), /*keepWorldPlacement=*/true);
        blush.transform().SetLocalPosition(glm::vec3(0.0f));
        blush.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        driver.AttachBlush(blush);
    }
    // Registered once the blush is resolved, so that the panel shows its row.
    if (ExpressionPanel* expressions = expressions_.Get()) expressions->Register(slot, driver);
}

void AvatarSetUp::KeepMeshesUpdatingOffscreen(const GameObject& model) {
    KeepChildMeshesUpdatingOffscreen(model);
    if (const GameObject* hairs = model.FindChild("Hairs")) KeepChildMeshesUpdatingOffscreen(*hairs);
}

void AvatarSetUp::RegisterGaze(GameObject& model, Slot slot) {
    auto* gaze = model.GetComponent<vrm::VrmLookAtHead>();
    if (gaze == nullptr) return;
    gaze->updateTiming = vrm::LookAtUpdateTiming::AfterAnimation;
    gaze->target = gazeTarget_;
    gaze->SetEnabled(false);
    if (GazeSwitch* gazes = gazes_.Get()) gazes->Register(slot, *gaze);
    if (ExpressionPanel* expressions = expressions_.Get()) expressions->RegisterGaze(slot, *gaze);
}

void AvatarSetUp::LimitEyeBones(GameObject& model) {
    auto* eyes = model.GetComponent<vrm::VrmLookAtBoneApplier>();
    if (eyes == nullptr) return;
    constexpr float kGazeRange = 20.0f;  // degrees of gaze that reach each mapper's output maximum
    for (vrm::CurveMapper* mapper :
         {&eyes->horizontalOuter, &eyes->horizontalInner, &eyes->verticalDown, &eyes->verticalUp}) {
        mapper->inputRange = kGazeRange;
    }
    eyes->verticalUp.outputMaximum = 3.0f;
}

void AvatarSetUp::AttachBreathing(GameObject& model, Slot slot) {
    auto* breath = model.GetComponent<BreathController>();
    if (breath == nullptr) breath = &model.AddComponent<BreathController>();
    if (BreathSwitch* breathing = breathing_.Get()) breathing->Register(slot, *breath);
}

}  // namespace kelvaro
