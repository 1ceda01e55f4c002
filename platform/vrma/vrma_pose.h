// A humanoid pose as a VRM Animation file (.vrma) carries it, freed from the file's node tree: per
// humanoid bone, where its joint stands in the rest T-pose and how far the bone is turned from there.
//
// Everything is in VRM 1.0 model space: metres, right-handed, y up, the body facing +Z (its left at +X).
// A turn is the bone's rotation in model space relative to its rest rotation (posed · rest⁻¹), so it
// does not depend on how the file's nodes are oriented at rest nor on nodes between bones. The format
// gives eyes no animation, so their turns travel in the animation's extras (vrma_writer.h); their rest
// positions are not used.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/humanoid/human_bones.h"

namespace kelvaro::vrma {

struct VrmaPose {
    std::array<bool, kHumanBoneCount> present{};
    std::array<glm::vec3, kHumanBoneCount> restPosition{};  // the joint in the rest T-pose
    std::array<glm::quat, kHumanBoneCount> turn = [] {
        std::array<glm::quat, kHumanBoneCount> identity;
        identity.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return identity;
    }();
    glm::vec3 hipsPosition{0.0f};  // the posed hips joint

    bool Has(HumanBodyBones bone) const { return present[BoneIndex(bone)]; }
};

}  // namespace kelvaro::vrma
