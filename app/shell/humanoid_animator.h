// Whether an avatar root can be posed: it carries the animation component with a humanoid description.
// VRM 0.x avatars whose bones make a usable humanoid have one; plain glTF avatars have none.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/humanoid/animator.h"

namespace kelvaro {

inline Animator* FindHumanoidAnimator(const GameObject& root) {
    Animator* animator = root.GetComponent<Animator>();
    return animator != nullptr && animator->avatar() != nullptr ? animator : nullptr;
}

}  // namespace kelvaro
