// Builds the object tree of a glTF file below an avatar root: one object per glTF node, named as in
// the file ("Node<index>" when it has no name), placed by its local transform, with its children in
// the file's order. Nodes that are nobody's child hang directly under the root, in file order, so a
// VRoid avatar's root holds "Face", "Body", "Hairs" and the bone hierarchy.
//
// Checks the hierarchy first: child indices must exist, no node may have two parents or be its own
// ancestor, and the depth must stay within the limit.
#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/vrm/load_error.h"
#include "platform/vrm/load_limits.h"

namespace kelvaro::vrm {

// The objects by glTF node index.
LoadResult<std::vector<Ref<GameObject>>> BuildNodeTree(Scene& scene, GameObject& root,
                                                       const tinygltf::Model& gltf, const LoadLimits& limits);

}  // namespace kelvaro::vrm
