// The editable description of an avatar that the skeleton builder reads (the import form): the rest
// (T-pose) placements of the nodes between the avatar root and its bones, and which node is which
// humanoid bone. A loader or the scene binding fills it; nothing per frame reads it.
//
// Placements are local, in the root's right-handed space (glTF's), each relative to its parent node.
// Nodes that are no humanoid bone (a "Root" or "Armature" node, twist helpers) keep their place in the
// chain; they stay at rest when a pose is written.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/humanoid/avatar_frame.h"
#include "platform/humanoid/human_bones.h"

namespace kelvaro {

struct AvatarNode {
    std::string name;
    int parent = -1;  // index of an earlier node; −1 when the avatar root is the parent
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

inline constexpr int kNoNode = -1;

struct AvatarDescription {
    std::vector<AvatarNode> nodes;
    // For each humanoid bone, the index of its node, or kNoNode.
    std::array<int, kHumanBoneCount> humanBones = [] {
        std::array<int, kHumanBoneCount> none;
        none.fill(kNoNode);
        return none;
    }();
    AvatarFacing facing = AvatarFacing::NegativeZ;
};

}  // namespace kelvaro
