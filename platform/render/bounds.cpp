/*
 * Computes world-space boxes for meshes in two ways. MeshExtent::Of scans the vertices once and
 * keeps a summary, which WorldBounds combines with the current matrices without touching the
 * vertices again. CurrentWorldBounds instead deforms the mesh on the CPU and encloses the
 * resulting points, which costs time for each vertex.
 */
#include "platform/render/bounds.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/deformation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::render {

void Bounds::Encapsulate(const glm::vec3& point) {
    // The first point replaces the zero defaults; merging with them would pull the world origin
    // into the box.
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    // An empty box still holds zeros in min and max, which must not be taken for points.
    if (other.empty) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

void Bounds::Grow(float distance) {
    if (empty) return;
    min -= glm::vec3(distance);
    max += glm::vec3(distance);
}

MeshExtent MeshExtent::Of(const Mesh& mesh) {
    MeshExtent extent;
    Bounds rest;
    for (const glm::vec3& p : mesh.positions) rest.Encapsulate(p);
    // A mesh without vertices leaves both corners at zero.
    extent.restMin = rest.min;
    extent.restMax = rest.max;

    for (const BlendShape& shape : mesh.blendShapes) {
        for (const glm::vec3& delta : shape.positionDeltas) {
            extent.morphReach = std::max(extent.morphReach, glm::length(delta));
        }
    }

    if (!mesh.IsSkinned() || mesh.weights.size() != mesh.positions.size()) return extent;
    std::vector<float> reach(mesh.bindPoses.size(), -1.0f);  // negative: no vertex follows the joint
    std::vector<glm::vec3> jointsAtRest(mesh.bindPoses.size());
    for (size_t j = 0; j < mesh.bindPoses.size(); ++j) {
        // A bind pose maps mesh space to joint space, so the last column of its inverse is the
        // joint's origin in mesh space. A bind pose that moves by -1.5 in y puts the joint at y =
        // 1.5.
        jointsAtRest[j] = glm::vec3(glm::inverse(mesh.bindPoses[j])[3]);
    }
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const glm::vec4& w = mesh.weights[v];
        int strongest = 0;
        for (int k = 1; k < 4; ++k) {
            // On a tie the earlier slot wins: weights (0.4, 0.4, 0.2, 0) pick slot 0.
            if (w[k] > w[strongest]) strongest = k;
        }
        const std::uint32_t joint = mesh.joints[v][strongest];
        if (joint >= mesh.bindPoses.size()) continue;
        reach[joint] = std::max(reach[joint], glm::distance(mesh.positions[v], jointsAtRest[joint]));
    }
    for (std::uint32_t j = 0; j < reach.size(); ++j) {
        // A reach of zero still counts, because a vertex may sit exactly on its joint.
        if (reach[j] >= 0.0f) extent.usedJoints.push_back({j, jointsAtRest[j], reach[j]});
    }
    return extent;
}

Bounds WorldBounds(const Renderer& renderer, const MeshExtent& extent,
                   std::span<const glm::mat4> jointMatrices) {
    Bounds box;
    if (jointMatrices.empty()) {
        const glm::mat4& model = renderer.transform().localToWorldMatrix();
        // The three bits of the number choose max or min per axis: corner 5 (binary 101) takes max
        // x, min y, max z. Eight corners are needed because a rotation can make any of them the
        // outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local((corner & 1) ? extent.restMax.x : extent.restMin.x,
                                  (corner & 2) ? extent.restMax.y : extent.restMin.y,
                                  (corner & 4) ? extent.restMax.z : extent.restMin.z);
            box.Encapsulate(glm::vec3(model * glm::vec4(local, 1.0f)));
        }
        const float scale = glm::length(glm::vec3(model[0]));
        box.Grow(extent.morphReach * scale);
        return box;
    }
    for (const JointAtRest& used : extent.usedJoints) {
        if (used.joint >= jointMatrices.size()) continue;
        // The joint matrix maps mesh space to the world, so it also scales the reach measured in mesh space.
        const glm::mat4& m = jointMatrices[used.joint];
        // The longest column is used, so a joint scaled unevenly along its axes is covered by its
        // largest scale.
        const float scale = std::max(
            {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
        Bounds sphere;
        sphere.Encapsulate(glm::vec3(m * glm::vec4(used.position, 1.0f)));
        // With reach 0.2, morph reach 0.05 and scale 2, the single point grows by 0.5 each way
        // into the cube around the joint's sphere.
        sphere.Grow((used.reach + extent.morphReach) * scale);
        box.Encapsulate(sphere);
    }
    return box;
}

Bounds CurrentWorldBounds(const Renderer& renderer) {
    if (!renderer.mesh) return {};
    const Mesh& mesh = *renderer.mesh;
    // Stays empty unless the mesh is skinned, and that emptiness later selects the object's matrix
    // for placing the vertices.
    std::vector<glm::mat4> jointMatrices;
    ActiveMorphs morphs;
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        morphs.Collect(skinned->blendShapeWeights(), mesh.blendShapes.size());
        if (mesh.IsSkinned()) ComputeJointMatrices(*skinned, jointMatrices);
    }
    const std::vector<glm::vec3> restNormals =
        mesh.normals.size() == mesh.vertexCount() ? mesh.normals : mesh.SmoothNormals();
    std::vector<glm::vec3> positions(mesh.vertexCount());
    std::vector<glm::vec3> normals(mesh.vertexCount());
    const CpuDeformJob job{&mesh, restNormals, &morphs, jointMatrices, positions, normals};
    if (!job.Validate()) return {};
    job.Run();
    // Skinned vertices come out in world space, the others in the object's space.
    const glm::mat4 model =
        jointMatrices.empty() ? renderer.transform().localToWorldMatrix() : glm::mat4(1.0f);
    Bounds box;
    for (const glm::vec3& p : positions) box.Encapsulate(glm::vec3(model * glm::vec4(p, 1.0f)));
    return box;
}

}  // namespace kelvaro::render
