// The animation controller component, placed on an avatar's root: plays a controller's layers
// (layer_playback.h) and writes the blended muscle-space pose onto the avatar through a
// HumanPoseHandler, once per frame in the scene's animation stage, while it is enabled.
//
// - Layers: each plays one state at a time, from normalised time 0; Play jumps a layer to a state (by
//   name hash) and a normalised time. Layer 0 counts whole; every other layer at its weight.
// - Evaluate(dt) advances the layers by dt and writes the pose at once; Evaluate(0) shows the current
//   state of things (after a clip was replaced, say) without moving time.
// - Disabled, the component neither advances nor writes in the animation stage, and Evaluate writes no
//   pose: the last pose written stays on the avatar for others (an editor, a stored pose) to change.
// - Replacing the controller restarts every layer at its first state, time 0 and default weight.
//   Changing a clip inside an override controller restarts nothing.
// - Root motion (root_motion.h), when on, moves this object by the body's travel over the floor.
// Misuse (a layer index out of range, an unknown state) is logged as a warning and ignored.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/animator_controller.h"
#include "platform/humanoid/avatar.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/humanoid/layer_playback.h"
#include "platform/humanoid/root_motion.h"

namespace kelvaro {

struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one pass of the state
};

class Animator : public Component {
public:
    void SetAvatar(std::shared_ptr<const Avatar> avatar);
    const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
    // The bone's transform, or nullptr when there is no avatar, no such bone, or its object is gone.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);
    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }

    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // The index of the layer with this name, or −1.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    void Play(int stateNameHash, int layer, float normalizedTime);

    void Evaluate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsLayer(int layer, std::string_view operation) const;
    void MoveRoot(const GroundMotion& step);

    std::shared_ptr<const Avatar> avatar_;
    std::optional<HumanPoseHandler> handler_;
    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::vector<LayerPlayback> layers_;
    std::vector<LayerPlayback> layersBefore_;
    bool applyRootMotion_ = false;
    HumanPose pose_;
    StageHandle animationStage_;
};

}  // namespace kelvaro
