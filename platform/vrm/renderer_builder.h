// Puts a renderer on every glTF node that has a mesh: a skinned mesh renderer when the node has a
// skin or the mesh has blend shapes, otherwise a plain mesh renderer; one material per sub-mesh.
// Renderers start disabled, so the avatar stays hidden until it is shown.
#pragma once

#include <tiny_gltf.h>

#include <map>
#include <utility>
#include <vector>

#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/load_error.h"
#include "platform/vrm/mesh_builder.h"

namespace kelvaro::vrm {

// A glTF mesh as one node uses it: the same mesh with another skin needs its own bind poses.
using MeshUse = std::pair<int, int>;  // mesh index, skin index (−1: none)

// The distinct mesh uses of the file's nodes, in node order.
std::vector<MeshUse> ListMeshUses(const tinygltf::Model& gltf);

LoadResult<void> AttachRenderers(AvatarParts& parts, const tinygltf::Model& gltf,
                                 const std::map<MeshUse, BuiltMesh>& meshes,
                                 const render::MaterialPtr& defaultMaterial);

}  // namespace kelvaro::vrm
