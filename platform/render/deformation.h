// The per-frame inputs of vertex deformation, and the CPU path that applies them.
//
// Blend shapes are applied first (each shape's deltas times its weight), then skinning (each vertex moved by
// up to four joint matrices). The GPU does the same in shaders/deform.glsl; the CPU path serves meshes
// beyond the GPU path's limits, and both must give the same vertices.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace kelvaro::render {

class SkinnedMeshRenderer;

// The blend shapes with a non-zero weight this frame, and their weights on the 0–1 scale.
struct ActiveMorphs {
    std::vector<int> indices;
    std::vector<float> weights;

    size_t size() const { return indices.size(); }
    // From weights on the 0–100 scale, one per shape (missing ones count as 0).
    void Collect(std::span<const float> weights0to100, size_t shapeCount);
};

// World-space joint matrices (bone placement times inverse bind pose), one per joint of the mesh. A joint
// whose bone is gone keeps its vertices at rest relative to the renderer's own object.
void ComputeJointMatrices(const SkinnedMeshRenderer& renderer, std::vector<glm::mat4>& jointMatrices);

// Deforms a mesh's rest vertices into `positions` and `normals` (both vertexCount long). Without joint
// matrices the result stays in mesh space.
struct CpuDeformJob {
    const Mesh* mesh = nullptr;
    std::span<const glm::vec3> restNormals;  // the mesh's normals, or smooth ones where it has none
    const ActiveMorphs* morphs = nullptr;
    std::span<const glm::mat4> jointMatrices;  // empty: no skinning
    std::span<glm::vec3> positions;
    std::span<glm::vec3> normals;
    // Empty: the tangents are left out. Else vertexCount long, for a mesh with tangents: they turn with
    // the skin as the normals do (blend shapes leave them, as on the GPU).
    std::span<glm::vec4> tangents = {};

    bool Validate() const;
    void Run() const;
};

}  // namespace kelvaro::render
