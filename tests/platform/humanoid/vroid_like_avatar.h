// Test avatars: a synthetic VRoid-like T-pose skeleton (about 1.5 m, VRM 0.x conventions: facing −Z,
// its left at −X, identity rest rotations, J_Bip_* node names under a "Root" node), variants of it that
// a posing library must treat alike, and an independent forward placement to see where a pose puts
// the joints.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <vector>

#include "platform/humanoid/avatar_description.h"
#include "platform/humanoid/human_bones.h"

namespace kelvaro::testing {

AvatarDescription VroidLikeAvatar();

// The same T-pose with a rotation on every node (as VRM 1.0 and DCC rigs have), compensated so that
// every joint stays where it was.
AvatarDescription WithTurnedRestRotations(AvatarDescription description, unsigned seed);
// The same avatar turned to face +Z (VRM 1.0 orientation), with its facing declared.
AvatarDescription FacingPositiveZ(AvatarDescription description);
// The bone nodes below a "Root" node scaled by 100, with all offsets below it divided by 100.
AvatarDescription WithScaledArmature(AvatarDescription description);
// An extra non-humanoid node between each lower arm and hand, turned, like a twist helper.
AvatarDescription WithHelperNodes(AvatarDescription description);

struct NodeWorld {
    glm::vec3 position;
    glm::quat rotation;
};

// Root-space placement of every node when the bone nodes take these local rotations (indexed by bone;
// absent bones ignored) and the hips this local position.
std::vector<NodeWorld> PlaceNodes(const AvatarDescription& description,
                                  std::span<const glm::quat> boneRotations,
                                  const glm::vec3& hipsLocalPosition);
// The rest placement of every node.
std::vector<NodeWorld> PlaceRestNodes(const AvatarDescription& description);

inline const NodeWorld& BoneWorld(const AvatarDescription& description, const std::vector<NodeWorld>& nodes,
                                  HumanBodyBones bone) {
    return nodes.at(description.humanBones[BoneIndex(bone)]);
}

}  // namespace kelvaro::testing
