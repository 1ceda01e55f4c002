#include "tools/avatar/vrm1_turn.h"

#include <utility>

namespace kelvaro::avatar {
namespace {

// How far beyond a leaf VRM 0.x places the tail it adds.
constexpr float kLeafTailLength = 0.07f;

glm::vec3 Turned(const glm::vec3& v) {
    return {-v.x, v.y, -v.z};
}

// The bones below each spring root that have no child.
std::vector<int> SpringLeaves(const Skeleton& skeleton, const std::vector<SpringGroup>& springs) {
    std::vector<int> childCount(skeleton.Size(), 0);
    for (const Bone& bone : skeleton.Bones()) {
        if (bone.parent >= 0) ++childCount[static_cast<size_t>(bone.parent)];
    }
    std::vector<bool> inSpring(skeleton.Size(), false);
    for (const SpringGroup& group : springs) {
        for (const int root : group.rootBones) inSpring[static_cast<size_t>(root)] = true;
    }
    std::vector<int> leaves;
    for (size_t i = 0; i < skeleton.Size(); ++i) {
        const int parent = skeleton[static_cast<int>(i)].parent;
        // Bones are stored parents first, so a parent's mark is known before its children's.
        if (parent >= 0 && inSpring[static_cast<size_t>(parent)]) inSpring[i] = true;
        if (inSpring[i] && childCount[i] == 0) leaves.push_back(static_cast<int>(i));
    }
    return leaves;
}

}  // namespace

AvatarDocument TurnForVrm1(AvatarDocument document) {
    Skeleton turned;
    for (const Bone& bone : document.skeleton.Bones())
        turned.Add(bone.name, bone.parent, Turned(bone.position), bone.humanBone);
    for (const int leaf : SpringLeaves(document.skeleton, document.vrm.springs)) {
        const Bone& bone = turned[leaf];
        const glm::vec3 along = bone.position - turned[bone.parent].position;
        const float length = glm::length(along);
        const glm::vec3 direction = length > 1e-6f ? along / length : glm::vec3(0.0f, -1.0f, 0.0f);
        turned.Add(bone.name + "_end", leaf, bone.position + direction * kLeafTailLength);
    }
    document.skeleton = std::move(turned);

    for (Mesh& mesh : document.meshes) {
        for (Primitive& primitive : mesh.primitives) {
            for (Vertex& vertex : primitive.vertices) {
                vertex.position = Turned(vertex.position);
                vertex.normal = Turned(vertex.normal);
            }
            for (std::vector<glm::vec3>& deltas : primitive.morphDeltas) {
                for (glm::vec3& delta : deltas) delta = Turned(delta);
            }
        }
    }
    for (ColliderGroup& group : document.vrm.colliders) {
        for (SphereCollider& sphere : group.spheres) sphere.offset = Turned(sphere.offset);
    }
    document.vrm1 = true;
    return document;
}

}  // namespace kelvaro::avatar
