// A mesh's copy on the GPU: vertex buffers in one vertex array, one index range per sub-mesh, and the
// blend-shape deltas in a float texture for the vertex shader (see shaders/deform.glsl).
//
// A mesh whose data are inconsistent (streams of different lengths, indices past the last vertex, joints
// without bind poses) is not uploaded: FindMeshProblem says why, and the renderer skips it with a warning.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/gl_handle.h"
#include "platform/render/gpu_limits.h"
#include "platform/render/mesh.h"

namespace kelvaro::render {

// Attribute locations, as the vertex shaders declare them.
enum VertexSlot : GLuint {
    kPositionSlot = 0,
    kNormalSlot = 1,
    kUvSlot = 2,
    kColorSlot = 3,
    kJointsSlot = 4,
    kWeightsSlot = 5,
    kTangentSlot = 6,
    kUv1Slot = 7,
};

// More blend-shape texels than this (two per vertex per shape) stay on the CPU.
inline constexpr std::int64_t kMorphTexelBudget = std::int64_t(1) << 24;

struct GpuSubMesh {
    std::uintptr_t byteOffset = 0;
    GLsizei indexCount = 0;
};

struct GpuMesh {
    GlVertexArray vertexArray;
    GlBuffer positions, normals, uvs, colors, joints, weights, tangents, uvs1, indices;
    std::vector<GpuSubMesh> subMeshes;
    int vertexCount = 0;
    bool skinned = false;
    GlTexture morphTargets;  // empty when the mesh has no blend shapes, or when they are too many for the GPU
    bool morphsOnGpu = false;
    MeshExtent extent;
    std::vector<glm::vec3> generatedNormals;  // only for meshes that came without normals

    std::span<const glm::vec3> RestNormals(const Mesh& mesh) const {
        return generatedNormals.empty() ? std::span<const glm::vec3>(mesh.normals) : generatedNormals;
    }
};

// Why this mesh cannot be drawn, or an empty text.
std::string FindMeshProblem(const Mesh& mesh);

// Uploads a mesh that FindMeshProblem accepts.
std::unique_ptr<GpuMesh> UploadMesh(const Mesh& mesh, const GpuLimits& limits);

// Points the current vertex array's UV, colour, tangent and second-UV attributes at the mesh's buffers (also
// for a vertex array whose positions, normals and tangents come from the CPU, which then points its own).
void BindSurfaceStreams(const GpuMesh& gpu);

}  // namespace kelvaro::render
