// Spring-bone data as VRM 0.x's secondary animation describes it: groups of bone chains with their
// physics settings, and sphere colliders on body bones that keep the chains out of the body.
// Offsets here are in glTF space; the VRM writer converts them to the file's Unity-space convention.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "tools/avatar/skeleton.h"

namespace kelvaro::avatar {

struct SpringGroup {
    std::string comment;
    float stiffness = 1.0f;
    float gravityPower = 0.0f;
    float dragForce = 0.4f;
    float hitRadius = 0.02f;
    std::vector<int> rootBones;       // chain roots; every bone below a root is a joint
    std::vector<int> colliderGroups;  // indices into the collider groups
};

struct SphereCollider {
    glm::vec3 offset{};  // in the bone's frame (glTF space; bones carry no rotation)
    float radius = 0.0f;
};

struct ColliderGroup {
    int bone = -1;
    std::vector<SphereCollider> spheres;
};

// Colliders for hair, one group per body part, at these indices.
enum HairCollider : int {
    kHeadCollider,
    kNeckCollider,
    kUpperChestCollider,
    kLeftArmCollider,
    kRightArmCollider
};
std::vector<ColliderGroup> BuildHairColliders(const Skeleton& skeleton);

}  // namespace kelvaro::avatar
