// Everything an avatar file holds, assembled but not yet encoded: the skeleton, meshes and where their
// nodes sit, materials, texture images, and the VRM data (meta, blend-shape groups, gaze, springs).
// avatar_builder.h makes it from the options; avatar_gltf.h writes it as GLB.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/avatar/image.h"
#include "tools/avatar/mesh_data.h"
#include "tools/avatar/skeleton.h"
#include "tools/avatar/spring_bones.h"
#include "tools/avatar/toon_material.h"

namespace kelvaro::avatar {

// A node of the scene beside the skeleton: a mesh node (`mesh` >= 0, skinned to the skeleton) or a
// group such as "Hairs".
struct SceneNode {
    std::string name;
    int mesh = -1;
    std::vector<SceneNode> children;
};

struct TextureImage {
    std::string name;
    std::shared_ptr<const Image> image;  // textures painted alike share one picture
};

struct VrmData {
    std::string title;
    std::string author;
    int faceMesh = -1;             // the mesh whose blend shapes the expression groups drive, or -1
    std::string blendShapePrefix;  // the naming family's prefix of those blend shapes
    bool lookAt = true;            // gaze settings present
    std::vector<SpringGroup> springs;
    std::vector<ColliderGroup> colliders;
};

struct AvatarDocument {
    Skeleton skeleton;  // node 0 onwards, "Root" first
    std::vector<Mesh> meshes;
    std::vector<SceneNode> sceneNodes;  // scene roots after "Root", in order
    std::vector<ToonMaterial> materials;
    std::vector<TextureImage> textures;
    int thumbnailTexture = -1;
    bool hasVrm = true;
    bool vrm1 = false;  // the VRM data is written as VRM 1.0 (vrm1_turn.h, vrm1_extension.h)
    VrmData vrm;
};

}  // namespace kelvaro::avatar
