/*
 * Plays a controller's layers on an avatar: each animation stage advances the layer clocks, blends
 * a pose, optionally moves the root object, and writes the pose through handler_. Avatar and
 * controller are set independently, and a pose is written only once both are present. layers_ runs
 * parallel to the controller's layer list, so one index serves both.
 */
#include "platform/humanoid/animator.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace kelvaro {

void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar) {
    avatar_ = std::move(avatar);
    handler_.reset();
    if (avatar_ == nullptr) return;
    // A mismatch is only logged; the handler is still built for this object.
    if (avatar_->root() != &gameObject()) {
        LogWarning("Animator on '" + gameObject().name() + "': the avatar belongs to another root object");
    }
    handler_.emplace(avatar_, gameObject());
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    return avatar_ == nullptr ? nullptr : avatar_->GetBoneTransform(bone);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.clear();
    if (controller_ == nullptr) return;
    for (const AnimatorLayer& layer : controller_->definition().layers()) {
        // Every layer starts in its first state at time 0, so setting a controller discards
        // earlier playback and weights.
        layers_.push_back({0, 0.0f, layer.defaultWeight});
    }
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (controller_ == nullptr) return -1;
    const auto& layers = controller_->definition().layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::IsLayer(int layer, std::string_view operation) const {
    if (layer >= 0 && layer < layerCount()) return true;
    LogWarning("Animator on '" + gameObject().name() + "': " + std::string(operation) + " with layer " +
               std::to_string(layer) + ", which does not exist");
    return false;
}

float Animator::GetLayerWeight(int layer) const {
    return IsLayer(layer, "GetLayerWeight") ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (IsLayer(layer, "SetLayerWeight")) layers_[layer].weight = weight;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!IsLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    const AnimatorState& state = controller_->definition().layers()[layer].states.at(layers_[layer].state);
    return {state.nameHash, layers_[layer].normalizedTime, StateDuration(*controller_, state)};
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!IsLayer(layer, "Play")) return;
    const auto& states = controller_->definition().layers()[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        // The first state with the hash wins. If none matches, the layer keeps its state and time.
        if (states[i].nameHash != stateNameHash) continue;
        layers_[layer].state = static_cast<int>(i);
        layers_[layer].normalizedTime = normalizedTime;
        return;
    }
    LogWarning("Animator on '" + gameObject().name() + "': layer " + std::to_string(layer) +
               " has no state with hash " + std::to_string(stateNameHash));
}

void Animator::Evaluate(float deltaTime) {
    if (controller_ == nullptr) return;
    // Root motion is the difference across this step, so the old layer state must be saved before
    // the clocks move.
    layersBefore_ = layers_;
    AdvanceLayers(*controller_, layers_, deltaTime);
    // The clocks have already advanced here, so an animator that is disabled or has no avatar
    // keeps time without touching the pose.
    if (!isActiveAndEnabled() || !handler_ || !EvaluateLayers(*controller_, layers_, pose_)) return;
    if (applyRootMotion_) {
        MoveRoot(LayerMotion(*controller_, layersBefore_, layers_));
        // The travel now carried by the root is taken out of the pose, or the body would move
        // twice.
        pose_ = WithoutTravel(pose_, LayerTravel(*controller_, layers_));
    }
    handler_->SetHumanPose(pose_);
}

void Animator::MoveRoot(const GroundMotion& step) {
    // avatar_ is not null here: Evaluate gets this far only with a handler_, which SetAvatar
    // creates only for a non-null avatar.
    const AvatarFrameMirror& mirror = avatar_->skeleton().mirror;
    const float scale = avatar_->skeleton().humanScale;
    Transform& root = transform();
    // The step's second coordinate is ground depth, so it lands on Z and height stays 0. With
    // humanScale 0.9 a step of (0, 1) is (0, 0, 0.9) before mirroring.
    const glm::vec3 offset = mirror.Apply(glm::vec3(step.position.x, 0.0f, step.position.y) * scale);
    const glm::quat turn = mirror.Apply(glm::angleAxis(step.heading, glm::vec3(0.0f, 1.0f, 0.0f)));
    // The offset is turned by the rotation from before this step, so the position must be updated
    // before the rotation.
    root.SetLocalPosition(root.localPosition() + root.localRotation() * (root.localScale() * offset));
    root.SetLocalRotation(root.localRotation() * turn);
}

void Animator::OnEnable() {
    // The callback captures this object, so its registration is held in animationStage_ and reset
    // on disable.
    animationStage_ =
        scene().AddStageCallback(FrameStage::Animation, [this] { Evaluate(scene().time().deltaTime); });
}

void Animator::OnDisable() {
    animationStage_.Reset();
}

}  // namespace kelvaro
