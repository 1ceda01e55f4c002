// The flat runtime form of an avatar's spring bones (VRM secondary animation), built once from the
// file's bone groups and the avatar's rest pose; the per-frame job (spring_bone_job.h) reads only this.
//
// Every node below a group's root bone, the root included, becomes a joint (depth first, parents
// before children). A joint's tail is its first child, or for a leaf a point 7 cm beyond it along the
// line from its parent. Each root forms a chain whose anchor is the root's parent object; chains are
// independent of each other. A node that an earlier group already simulates is not taken twice.
// Vectors are in glTF space: the file's collider offsets and gravity directions are converted.
//
// VRM 1.0 springs name their joints one by one, root first: each joint but the last becomes a rig joint
// whose tail is the next one (which must be its child), with that joint's own parameters (one group per
// joint, all with the spring's centre and collider groups); the last joint is a tail only. Colliders
// are spheres or capsules (a sphere swept from offset to tail).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm0_schema.h"
#include "platform/vrm/vrm1_schema.h"

namespace kelvaro::vrm {

struct SpringJoint {
    int parent = -1;  // an earlier joint of the same chain, or −1: the chain's anchor
    glm::vec3 localPosition{0.0f};
    glm::quat restLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    glm::vec3 tail{0.0f};  // the tail point in the joint's own (unscaled) space
    int group = 0;         // its parameters: index into SpringBoneRig::groups
};

struct SpringChain {
    size_t firstJoint = 0;
    size_t jointCount = 0;
    int anchor = -1;  // index into SpringBoneRig::watched
    int group = 0;    // the group whose centre the chain moves in
};

struct SpringGroup {
    float stiffness = 1.0f;
    float gravityPower = 0.0f;
    glm::vec3 gravityDir{0.0f, -1.0f, 0.0f};
    float dragForce = 0.4f;
    float hitRadius = 0.02f;
    int center = -1;  // index into SpringBoneRig::watched: tails move in that object's space; −1: world
    std::vector<int> colliderGroups;
};

struct SpringCollider {
    int object = -1;         // index into SpringBoneRig::watched
    glm::vec3 offset{0.0f};  // in the collider object's space
    float radius = 0.0f;
    bool capsule = false;
    glm::vec3 tail{0.0f};  // a capsule's far end, in the collider object's space
};

struct SpringColliderGroup {
    std::vector<int> colliders;  // indices into SpringBoneRig::colliders
};

struct SpringBoneRig {
    std::vector<SpringJoint> joints;
    std::vector<Ref<GameObject>> jointObjects;  // parallel to joints: their rotations are written
    std::vector<SpringChain> chains;
    std::vector<SpringGroup> groups;
    std::vector<SpringColliderGroup> colliderGroups;
    std::vector<SpringCollider> colliders;
    std::vector<Ref<GameObject>> watched;  // read every frame: anchors, centres, collider objects

    bool empty() const { return joints.empty(); }
};

SpringBoneRig BuildSpringBoneRig(const AvatarParts& parts, const Vrm0SecondaryAnimation& secondary);
SpringBoneRig BuildSpringBoneRig(const AvatarParts& parts, const Vrm1SpringBone& springBone);

}  // namespace kelvaro::vrm
