// The humanoid part of a VRM avatar: which object is each of the 55 humanoid bones (the file's
// humanoid.humanBones), and the animation component on the root whose humanoid description (Avatar)
// is built from them, so the avatar can be posed.
#pragma once

#include <array>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/human_bones.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm0_schema.h"

namespace kelvaro::vrm {

// By humanoid bone number; empty where the avatar has no such bone.
using HumanBoneRefs = std::array<Ref<GameObject>, kHumanBoneCount>;

// A bone name VRM 0.x does not know, a node that does not exist or a bone given twice is skipped
// with a warning.
HumanBoneRefs ReadHumanBones(const AvatarParts& parts, const Vrm0Humanoid& humanoid);

// Adds an Animator with the humanoid description of these bones, read in their current (rest) pose.
// Bones that do not make a usable humanoid (a required bone missing, no T-pose) get a warning and no
// Animator. Returns the Animator, or nullptr.
Animator* AttachAnimator(const AvatarParts& parts, const HumanBoneRefs& bones);

}  // namespace kelvaro::vrm
