/*
 * Attaches collision spheres to the head, neck, upper chest and upper arms. Each bone is looked up
 * with Require, so the skeleton must already contain them.
 */
#include "tools/avatar/spring_bones.h"

#include "tools/avatar/face_layout.h"

namespace kelvaro::avatar {

std::vector<ColliderGroup> BuildHairColliders(const Skeleton& skeleton) {
    const int head = skeleton.Require("J_Bip_C_Head");
    // Plain subtraction turns the model-space centre into a bone offset because bones have no
    // rotation or scale.
    const glm::vec3 headCentre = face::kHeadCentre - skeleton[head].position;
    // One slot per HairCollider value; a new enumerator needs a larger size here.
    std::vector<ColliderGroup> groups(5);
    // Smaller than the skull, so hair lying on it at rest is not pushed away.
    groups[kHeadCollider] = {head,
                             {{headCentre + glm::vec3(0.0f, 0.005f, 0.008f), 0.075f},
                              {headCentre + glm::vec3(0.0f, -0.045f, -0.018f), 0.055f}}};
    groups[kNeckCollider] = {skeleton.Require("J_Bip_C_Neck"), {{{0.0f, 0.03f, 0.0f}, 0.040f}}};
    groups[kUpperChestCollider] = {skeleton.Require("J_Bip_C_UpperChest"), {{{0.0f, 0.06f, 0.010f}, 0.095f}}};
    groups[kLeftArmCollider] = {skeleton.Require("J_Bip_L_UpperArm"), {{{-0.02f, 0.0f, 0.0f}, 0.045f}}};
    // The x offset changes sign from the left arm, so both spheres sit slightly outwards from the
    // shoulder.
    groups[kRightArmCollider] = {skeleton.Require("J_Bip_R_UpperArm"), {{{0.02f, 0.0f, 0.0f}, 0.045f}}};
    return groups;
}

}  // namespace kelvaro::avatar
