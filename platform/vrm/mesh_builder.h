// Builds the CPU mesh of one glTF mesh: one vertex set with a sub-mesh per triangle primitive
// (primitives that share their vertex accessors, as VRoid's do, share the vertices too), the skin's
// bind poses, and blend shapes named by the glTF target names (mesh or primitive extras.targetNames,
// else the target's index).
//
// Every index is checked against the vertices it addresses; a primitive that is not a triangle list
// is skipped with a warning. Missing normals are computed from the triangles; tangents are kept only
// when every primitive has them.
#pragma once

#include <tiny_gltf.h>

#include <cstddef>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/vrm/load_error.h"

namespace kelvaro::vrm {

struct BuiltMesh {
    render::MeshPtr mesh;
    std::vector<int> materialIndices;  // glTF material of each sub-mesh, −1 for the default one
};

// skinIndex −1: not skinned. vertexBudget shrinks by the vertices built; OverLimit when it runs out.
LoadResult<BuiltMesh> BuildMesh(const tinygltf::Model& gltf, int meshIndex, int skinIndex,
                                size_t& vertexBudget);

}  // namespace kelvaro::vrm
