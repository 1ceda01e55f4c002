// The flat runtime form of a humanoid avatar: per humanoid bone slot, whether the avatar has it, its
// parent bone, its rest (T-pose) placement and its muscle frame; and the body measures (bone masses,
// human scale, rest body orientation). Built once by BuildHumanSkeleton from an AvatarDescription and
// read-only afterwards; the per-frame pose jobs read nothing else.
//
// Everything here is in the avatar frame (x right, y up, z forward; avatar_frame.h), relative to the
// avatar root. `mirror` converts to and from the root's own space.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/humanoid/avatar_description.h"
#include "platform/humanoid/avatar_frame.h"
#include "platform/humanoid/bone_placement.h"
#include "platform/humanoid/human_bones.h"
#include "platform/humanoid/humanoid_error.h"
#include "platform/humanoid/muscle_frame.h"

namespace kelvaro {

inline constexpr int kNoBone = -1;

struct HumanSkeleton {
    AvatarFrameMirror mirror;

    std::array<bool, kHumanBoneCount> present{};
    // The nearest present human ancestor (kNoBone for the hips).
    std::array<int, kHumanBoneCount> parent{};
    // The bone its muscle frame and body segment point to (kNoBone when the frame uses a fixed direction).
    std::array<int, kHumanBoneCount> aimBone{};
    // The rest placement of the bone's transform parent relative to the parent bone (for the hips:
    // relative to the avatar root). The identity unless non-humanoid nodes sit in between.
    std::array<BonePlacement, kHumanBoneCount> parentOffset{};
    // The rest placement relative to the transform parent.
    std::array<BonePlacement, kHumanBoneCount> restLocal{};
    std::array<MuscleFrame, kHumanBoneCount> frames{};

    // Each bone's share of the body mass; the shares of present bones sum to 1.
    std::array<float, kHumanBoneCount> mass{};
    // Height of the centre of mass above the root in the T-pose: one unit of body position.
    float humanScale = 1.0f;
    // Body orientation in the T-pose; a body rotation of identity reproduces it.
    glm::quat restBodyRotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool Has(HumanBodyBones bone) const { return present[BoneIndex(bone)]; }
};

// Checks the description (a node tree with parents first, uniform positive scales, the required bones,
// each bone below its human parent, a T-pose the muscle frames can be built from) and builds the flat form.
HumanoidResult<HumanSkeleton> BuildHumanSkeleton(const AvatarDescription& description);

}  // namespace kelvaro
