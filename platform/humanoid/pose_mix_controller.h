// The controller layout that mixes a left and a right pose: the base layer "Base Layer" plays the clip
// place "StartClip" (state "StartClip"), the layer "BlendLayer" plays the place "EndClip" (state
// "EndClip") at its weight, 0 when made. With both places holding pose clips, the BlendLayer weight is
// the mix: 0 shows the left pose, 1 the right one.
#pragma once

#include <memory>

#include "platform/humanoid/animator_controller.h"

namespace kelvaro {

inline constexpr const char* kStartClipPlace = "StartClip";
inline constexpr const char* kEndClipPlace = "EndClip";
inline constexpr const char* kBlendLayerName = "BlendLayer";

std::shared_ptr<AnimatorController> MakePoseMixController();

}  // namespace kelvaro
