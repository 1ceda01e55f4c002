/*
 * Builds a test avatar from a table of joint positions in root space, turning them into
 * parent-relative nodes, and derives variants by rewriting those nodes. The placement functions
 * multiply local matrices down the tree, which gives the tests joint positions that owe nothing to
 * the pose jobs. Everything here relies on a parent standing before its children in the node list,
 * and each function that adds or changes nodes keeps that order.
 */
#include "tests/platform/humanoid/vroid_like_avatar.h"

#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <random>
#include <string>

namespace kelvaro::testing {
namespace {

using enum HumanBodyBones;

// A joint as the tables state it: placed in root space and tied to its parent by name.
// VroidLikeAvatar later turns the name into an index and the place into an offset.
struct JointPlace {
    std::string name;
    std::string parent;  // empty: below the avatar root
    glm::vec3 world;
    std::optional<HumanBodyBones> bone;
};

// Left side of the body; the right side is its mirror image across x = 0.
const std::vector<JointPlace>& LeftJoints() {
    // Within each chain the parent comes first, because a parent's index is looked up among the
    // nodes already added. Every entry also needs a bone, since AllJoints dereferences it to find
    // the right-hand one.
    static const std::vector<JointPlace> joints = {
        {"J_Bip_L_UpperLeg", "J_Bip_C_Hips", {-0.075f, 0.80f, 0.01f}, LeftUpperLeg},
        {"J_Bip_L_LowerLeg", "J_Bip_L_UpperLeg", {-0.075f, 0.44f, 0.005f}, LeftLowerLeg},
        {"J_Bip_L_Foot", "J_Bip_L_LowerLeg", {-0.075f, 0.07f, 0.03f}, LeftFoot},
        {"J_Bip_L_ToeBase", "J_Bip_L_Foot", {-0.075f, 0.015f, -0.07f}, LeftToes},
        {"J_Adj_L_FaceEye", "J_Bip_C_Head", {-0.03f, 1.40f, -0.06f}, LeftEye},
        {"J_Bip_L_Shoulder", "J_Bip_C_UpperChest", {-0.02f, 1.22f, 0.005f}, LeftShoulder},
        {"J_Bip_L_UpperArm", "J_Bip_L_Shoulder", {-0.09f, 1.21f, 0.01f}, LeftUpperArm},
        {"J_Bip_L_LowerArm", "J_Bip_L_UpperArm", {-0.32f, 1.21f, 0.01f}, LeftLowerArm},
        {"J_Bip_L_Hand", "J_Bip_L_LowerArm", {-0.54f, 1.21f, 0.01f}, LeftHand},
        {"J_Bip_L_Thumb1", "J_Bip_L_Hand", {-0.565f, 1.20f, -0.02f}, LeftThumbProximal},
        {"J_Bip_L_Thumb2", "J_Bip_L_Thumb1", {-0.59f, 1.195f, -0.04f}, LeftThumbIntermediate},
        {"J_Bip_L_Thumb3", "J_Bip_L_Thumb2", {-0.61f, 1.19f, -0.055f}, LeftThumbDistal},
        {"J_Bip_L_Index1", "J_Bip_L_Hand", {-0.62f, 1.215f, -0.025f}, LeftIndexProximal},
        {"J_Bip_L_Index2", "J_Bip_L_Index1", {-0.66f, 1.215f, -0.025f}, LeftIndexIntermediate},
        {"J_Bip_L_Index3", "J_Bip_L_Index2", {-0.685f, 1.215f, -0.025f}, LeftIndexDistal},
        {"J_Bip_L_Middle1", "J_Bip_L_Hand", {-0.625f, 1.215f, -0.005f}, LeftMiddleProximal},
        {"J_Bip_L_Middle2", "J_Bip_L_Middle1", {-0.67f, 1.215f, -0.005f}, LeftMiddleIntermediate},
        {"J_Bip_L_Middle3", "J_Bip_L_Middle2", {-0.697f, 1.215f, -0.005f}, LeftMiddleDistal},
        {"J_Bip_L_Ring1", "J_Bip_L_Hand", {-0.62f, 1.213f, 0.013f}, LeftRingProximal},
        {"J_Bip_L_Ring2", "J_Bip_L_Ring1", {-0.66f, 1.213f, 0.013f}, LeftRingIntermediate},
        {"J_Bip_L_Ring3", "J_Bip_L_Ring2", {-0.685f, 1.213f, 0.013f}, LeftRingDistal},
        {"J_Bip_L_Little1", "J_Bip_L_Hand", {-0.61f, 1.21f, 0.03f}, LeftLittleProximal},
        {"J_Bip_L_Little2", "J_Bip_L_Little1", {-0.64f, 1.21f, 0.03f}, LeftLittleIntermediate},
        {"J_Bip_L_Little3", "J_Bip_L_Little2", {-0.66f, 1.21f, 0.03f}, LeftLittleDistal},
    };
    return joints;
}

HumanBodyBones RightOf(HumanBodyBones left) {
    // Swaps the four letters of "Left" for "Right" and searches for the bone of that name. If none
    // matches, the left bone itself comes back.
    const std::string name = "Right" + std::string(HumanBoneName(left)).substr(4);
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (HumanBoneName(BoneAt(b)) == name) return BoneAt(b);
    }
    return left;
}

std::string RightName(std::string name) {
    // Each pass removes one "_L_", so the loop ends: J_Bip_L_Hand becomes J_Bip_R_Hand. A name
    // without it, such as J_Bip_C_Hips, is unchanged, which lets right-side limbs hang from the
    // same central parents as left-side ones.
    for (auto at = name.find("_L_"); at != std::string::npos; at = name.find("_L_")) name[at + 1] = 'R';
    return name;
}

std::vector<JointPlace> AllJoints() {
    // The central joints go first because both sides attach to them. Root and the hair joint carry
    // no bone, so the avatar also contains nodes that a pose does not drive.
    std::vector<JointPlace> joints = {
        {"Root", "", {0.0f, 0.0f, 0.0f}, std::nullopt},
        {"J_Bip_C_Hips", "Root", {0.0f, 0.85f, 0.01f}, Hips},
        {"J_Bip_C_Spine", "J_Bip_C_Hips", {0.0f, 0.91f, 0.0f}, Spine},
        {"J_Bip_C_Chest", "J_Bip_C_Spine", {0.0f, 1.01f, -0.005f}, Chest},
        {"J_Bip_C_UpperChest", "J_Bip_C_Chest", {0.0f, 1.12f, 0.0f}, UpperChest},
        {"J_Bip_C_Neck", "J_Bip_C_UpperChest", {0.0f, 1.26f, 0.01f}, Neck},
        {"J_Bip_C_Head", "J_Bip_C_Neck", {0.0f, 1.33f, 0.005f}, Head},
        {"J_Adj_C_Jaw", "J_Bip_C_Head", {0.0f, 1.31f, -0.03f}, Jaw},
        {"J_Sec_Hair1_01", "J_Bip_C_Head", {0.0f, 1.45f, 0.05f}, std::nullopt},
    };
    for (const JointPlace& left : LeftJoints()) {
        // Left and right entries alternate, yet each side still meets its parents first, as both
        // follow the order of the left table.
        joints.push_back(left);
        joints.push_back({RightName(left.name),
                          RightName(left.parent),
                          {-left.world.x, left.world.y, left.world.z},
                          RightOf(*left.bone)});
    }
    return joints;
}

int FindNode(const AvatarDescription& description, const std::string& name) {
    for (size_t i = 0; i < description.nodes.size(); ++i) {
        if (description.nodes[i].name == name) return static_cast<int>(i);
    }
    return kNoNode;
}

glm::mat4 LocalMatrix(const AvatarNode& node) {
    // Scale applies first, then rotation, then translation, so a node's scale stretches its
    // children's offsets but not its own position.
    return glm::translate(glm::mat4(1.0f), node.position) * glm::mat4_cast(node.rotation) *
           glm::scale(glm::mat4(1.0f), node.scale);
}

NodeWorld FromMatrix(const glm::mat4& m) {
    // Scale has to come out of the axes before the quaternion is taken, as quat_cast expects a
    // pure rotation; below a node scaled by 100 the raw columns would be 100 long. A zero scale
    // would make the division fail.
    const glm::mat3 basis(glm::normalize(glm::vec3(m[0])), glm::normalize(glm::vec3(m[1])),
                          glm::normalize(glm::vec3(m[2])));
    return {glm::vec3(m[3]), glm::normalize(glm::quat_cast(basis))};
}

std::vector<glm::mat4> WorldMatrices(const AvatarDescription& description) {
    std::vector<glm::mat4> world(description.nodes.size());
    for (size_t i = 0; i < description.nodes.size(); ++i) {
        const AvatarNode& node = description.nodes[i];
        const glm::mat4 local = LocalMatrix(node);
        // One forward pass is enough because the parent's matrix is already final when a child is
        // reached.
        world[i] = node.parent == -1 ? local : world[node.parent] * local;
    }
    return world;
}

// Inserts a node as the new parent of `child`, keeping everything in order.
AvatarDescription InsertParent(const AvatarDescription& description, int child, AvatarNode helper) {
    AvatarDescription out = description;
    // The copy keeps the bone map and facing while the nodes are rebuilt with new indices. With
    // child 5, nodes 0 to 4 keep their places, the helper becomes 5, the child 6, and every later
    // node moves up by one.
    out.nodes.clear();
    std::vector<int> remap(description.nodes.size());
    for (size_t i = 0; i < description.nodes.size(); ++i) {
        AvatarNode node = description.nodes[i];
        if (node.parent != -1) node.parent = remap[node.parent];
        if (static_cast<int>(i) == child) {
            // The parent index was remapped just above, so the helper can take it over as it is.
            // The child's local placement is not adjusted here; the caller must already have made
            // it relative to the helper.
            helper.parent = node.parent;
            out.nodes.push_back(helper);
            node.parent = static_cast<int>(out.nodes.size()) - 1;
        }
        remap[i] = static_cast<int>(out.nodes.size());
        out.nodes.push_back(node);
    }
    // The bone map still holds old indices and can be translated only once remap is full.
    for (int& node : out.humanBones) {
        if (node != kNoNode) node = remap[node];
    }
    return out;
}

}  // namespace

AvatarDescription VroidLikeAvatar() {
    const std::vector<JointPlace> joints = AllJoints();
    AvatarDescription description;
    for (const JointPlace& joint : joints) {
        AvatarNode node;
        node.name = joint.name;
        glm::vec3 parentWorld{0.0f};
        if (!joint.parent.empty()) {
            node.parent = FindNode(description, joint.parent);
            for (const JointPlace& other : joints) {
                if (other.name == joint.parent) parentWorld = other.world;
            }
        }
        // Plain subtraction gives the local offset because no node is given a rotation or scale
        // here. The left lower arm, for example, gets -0.32 - (-0.09) = -0.23 in x and 0 in y and
        // z.
        node.position = joint.world - parentWorld;
        description.nodes.push_back(node);
        if (joint.bone)
            description.humanBones[BoneIndex(*joint.bone)] = static_cast<int>(description.nodes.size()) - 1;
    }
    return description;
}

AvatarDescription WithTurnedRestRotations(AvatarDescription description, unsigned seed) {
    // The rest placement is taken before the loop below starts overwriting the nodes it is
    // computed from.
    const std::vector<NodeWorld> rest = PlaceRestNodes(description);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // These are root-space rotations, one per node, unrelated to those of their parents; the loop
    // below works out the locals that produce them.
    std::vector<glm::quat> turned(description.nodes.size());
    for (auto& rotation : turned) {
        rotation = glm::normalize(glm::quat(unit(random), unit(random), unit(random), unit(random)));
    }
    for (size_t i = 0; i < description.nodes.size(); ++i) {
        AvatarNode& node = description.nodes[i];
        const glm::quat parentRotation = node.parent == -1 ? glm::quat(1, 0, 0, 0) : turned[node.parent];
        const glm::vec3 parentPosition = node.parent == -1 ? glm::vec3(0.0f) : rest[node.parent].position;
        // Since world = parent * local, the local rotation is the parent's inverse times the
        // wanted one, and for unit quaternions the conjugate is that inverse. The offset to the
        // parent is brought into the parent's turned frame the same way. Scale is not divided out,
        // so this holds for unscaled avatars.
        node.rotation = glm::conjugate(parentRotation) * turned[i];
        node.position = glm::conjugate(parentRotation) * (rest[i].position - parentPosition);
    }
    return description;
}

AvatarDescription FacingPositiveZ(AvatarDescription description) {
    const glm::quat halfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    for (AvatarNode& node : description.nodes) {
        // Only nodes without a parent are turned; their descendants inherit it, and turning those
        // too would apply it twice.
        if (node.parent != -1) continue;
        node.position = halfTurn * node.position;
        node.rotation = halfTurn * node.rotation;
    }
    description.facing = AvatarFacing::PositiveZ;
    return description;
}

AvatarDescription WithScaledArmature(AvatarDescription description) {
    const int root = FindNode(description, "Root");
    description.nodes[root].scale = glm::vec3(100.0f);
    // Each offset is divided just once, as the scale on Root reaches all its descendants: hips at
    // 0.85 are stored as 0.0085 and land at 0.85 again. The loop takes every node after Root to be
    // below it.
    for (size_t i = root + 1; i < description.nodes.size(); ++i) description.nodes[i].position /= 100.0f;
    return description;
}

AvatarDescription WithHelperNodes(AvatarDescription description) {
    for (HumanBodyBones hand : {LeftHand, RightHand}) {
        // Recomputed for each hand, because inserting the first helper shifts the indices of the
        // nodes behind it.
        const std::vector<glm::mat4> world = WorldMatrices(description);
        const int handNode = description.humanBones[BoneIndex(hand)];
        const int lowerArmNode = description.nodes[handNode].parent;
        AvatarNode helper;
        helper.name = std::string(HumanBoneName(hand)) + "Twist";
        // Halfway along the offset from lower arm to hand: the left hand's -0.22 in x puts the
        // helper at -0.11.
        helper.position = description.nodes[handNode].position * 0.5f;
        helper.rotation = glm::angleAxis(glm::radians(35.0f), glm::normalize(glm::vec3(0.3f, 1.0f, -0.2f)));
        // The hand keeps its world placement below the helper.
        const glm::mat4 helperWorld = world[lowerArmNode] * LocalMatrix(helper);
        // Solves helperWorld * handLocal = handWorld, which cancels the helper's 35° turn and its
        // offset.
        const glm::mat4 handLocal = glm::inverse(helperWorld) * world[handNode];
        description.nodes[handNode].position = glm::vec3(handLocal[3]);
        description.nodes[handNode].rotation = FromMatrix(handLocal).rotation;
        // Has to come last: after the insertion, handNode is the helper's index and the hand sits
        // one further on.
        description = InsertParent(description, handNode, helper);
    }
    return description;
}

std::vector<NodeWorld> PlaceNodes(const AvatarDescription& description,
                                  std::span<const glm::quat> boneRotations,
                                  const glm::vec3& hipsLocalPosition) {
    // Works on a copy in which bone rotations and the hips position are replaced. Other positions,
    // scales and non-bone nodes keep their rest values. boneRotations must cover every bone index,
    // and the description must have hips.
    AvatarDescription posed = description;
    for (int b = 0; b < kHumanBoneCount; ++b) {
        const int node = description.humanBones[b];
        if (node != kNoNode) posed.nodes[node].rotation = boneRotations[b];
    }
    posed.nodes[description.humanBones[BoneIndex(Hips)]].position = hipsLocalPosition;
    std::vector<NodeWorld> placed;
    for (const glm::mat4& m : WorldMatrices(posed)) placed.push_back(FromMatrix(m));
    return placed;
}

std::vector<NodeWorld> PlaceRestNodes(const AvatarDescription& description) {
    std::vector<NodeWorld> placed;
    for (const glm::mat4& m : WorldMatrices(description)) placed.push_back(FromMatrix(m));
    return placed;
}

}  // namespace kelvaro::testing
