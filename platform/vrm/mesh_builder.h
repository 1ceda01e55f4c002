// Builds the CPU mesh of one glTF mesh: one vertex set with a sub-mesh per triangle primitive
// (primitives that share their vertex accessors, as VRoid's do, share the vertices too), the skin's
// bind poses, and blend shapes named by the glTF target names (mesh or primitive extras.targetNames,
// else the target's index).
//
// Primitives naming one index accessor share its indices (index_lists.h). Every index is checked against
// the vertices it addresses; a primitive that is not a triangle list
// is skipped with a warning. Missing normals are computed from the triangles. Tangents are kept only when
// some primitive's material has a normal map; normal-mapped primitives without them get generated ones
// (tangent_generator.h). TEXCOORD_0 and TEXCOORD_1 are read.
#pragma once

#include <tiny_gltf.h>

#include <cstddef>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/vrm/index_lists.h"
#include "platform/vrm/load_error.h"
#include "platform/vrm/parsed_model.h"

namespace kelvaro::vrm {

struct BuiltMesh {
    render::MeshPtr mesh;
    std::vector<int> materialIndices;  // glTF material of each sub-mesh, −1 for the default one
};

// What the meshes of one load may still allocate; each mesh built takes its share before allocating.
struct MeshBudget {
    size_t vertices = 0;
    size_t morphTargetVertices = 0;  // morph targets × vertices
    size_t indices = 0;              // drawn by every primitive, shared lists counted for each
};

// skinIndex −1: not skinned. OverLimit, naming the limit, when the mesh does not fit the budget.
// indexLists: of the whole load, so that meshes share index accessors too.
LoadResult<BuiltMesh> BuildMesh(const ParsedModel& model, int meshIndex, int skinIndex, MeshBudget& budget,
                                IndexLists& indexLists);

}  // namespace kelvaro::vrm
