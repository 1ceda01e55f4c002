// What the glTF part of the importer has built, indexed as the file indexes it. The VRM modules
// (meta, humanoid, blend shapes, look-at, spring bones) attach to these pieces.
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace kelvaro::vrm {

struct AvatarParts {
    Ref<GameObject> root;
    std::vector<Ref<GameObject>> nodes;                // by glTF node
    std::vector<Ref<render::Renderer>> nodeRenderers;  // by glTF node; empty where the node has no mesh
    std::vector<render::TexturePtr> textures;          // by glTF texture; null where the image failed
    std::vector<render::MaterialPtr> materials;        // by glTF material

    GameObject* Node(int index) const {
        return index >= 0 && static_cast<size_t>(index) < nodes.size()
                   ? nodes[static_cast<size_t>(index)].Get()
                   : nullptr;
    }
};

}  // namespace kelvaro::vrm
