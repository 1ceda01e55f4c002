/*
 * Builds the two-layer pose mix controller afresh on each call, so callers share no state.
 */
#include "platform/humanoid/pose_mix_controller.h"

namespace kelvaro {

std::shared_ptr<AnimatorController> MakePoseMixController() {
    auto controller = std::make_shared<AnimatorController>();
    // Must be added first: evaluation blends later layers over earlier ones.
    controller->AddState(controller->AddLayer("Base Layer", 1.0f), kStartClipPlace, kStartClipPlace);
    controller->AddState(controller->AddLayer(kBlendLayerName, 0.0f), kEndClipPlace, kEndClipPlace);
    return controller;
}

}  // namespace kelvaro
