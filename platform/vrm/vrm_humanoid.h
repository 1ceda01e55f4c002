// The humanoid part of a VRM avatar: which object is each of the 55 humanoid bones (the file's
// humanoid.humanBones), and the animation component on the root whose humanoid description (Avatar)
// is built from them, so the avatar can be posed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/human_bones.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm0_schema.h"
#include "platform/vrm/vrm1_schema.h"

namespace kelvaro::vrm {

// By humanoid bone number; empty where the avatar has no such bone.
using HumanBoneRefs = std::array<Ref<GameObject>, kHumanBoneCount>;

// A bone name the file's VRM version does not know, a node that does not exist or a bone given twice is
// skipped with a warning.
HumanBoneRefs ReadHumanBones(const AvatarParts& parts, const Vrm0Humanoid& humanoid);
// VRM 1.0 names the thumb's bones thumbMetacarpal, thumbProximal, thumbDistal: VRM 0.x's thumbProximal,
// thumbIntermediate, thumbDistal.
HumanBoneRefs ReadHumanBones(const AvatarParts& parts, const std::vector<Vrm1HumanBone>& humanBones);

// The humanoid bone a VRM 1.0 humanoid bone name stands for, or nothing for a name 1.0 does not know.
std::optional<HumanBodyBones> HumanBoneFromVrm1Name(std::string_view name);
// The VRM 1.0 name of a humanoid bone.
std::string Vrm1BoneName(HumanBodyBones bone);

// Adds an Animator with the humanoid description of these bones, read in their current (rest) pose, the
// root facing −Z: a VRM 0.x avatar stands in a T-pose without bone rotations; a VRM 1.0 one (turned to
// face −Z by the importer) has its muscle frames from whatever rest pose the file has. Bones that do not
// make a usable humanoid (a required bone missing, a rest pose the frames cannot be built from) get a
// warning and no Animator. Returns the Animator, or nullptr.
Animator* AttachAnimator(const AvatarParts& parts, const HumanBoneRefs& bones);

}  // namespace kelvaro::vrm
