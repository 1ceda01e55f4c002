#include "platform/vrm/renderer_builder.h"

#include <algorithm>
#include <string>

#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::vrm {
namespace {

// glTF morph weights are 0–1, the renderer's blend-shape weights 0–100.
constexpr double kBlendShapeWeightScale = 100.0;

// The node's default morph weights, or else its mesh's (glTF: a node's weights override the mesh's).
void SetDefaultWeights(render::SkinnedMeshRenderer& skinned, const tinygltf::Model& gltf,
                       const tinygltf::Node& node) {
    const std::vector<double>& weights =
        node.weights.empty() ? gltf.meshes[static_cast<size_t>(node.mesh)].weights : node.weights;
    for (size_t i = 0; i < weights.size(); ++i) {
        skinned.SetBlendShapeWeight(static_cast<int>(i),
                                    static_cast<float>(weights[i] * kBlendShapeWeightScale));
    }
}

}  // namespace

std::vector<MeshUse> ListMeshUses(const tinygltf::Model& gltf) {
    std::vector<MeshUse> uses;
    for (const tinygltf::Node& node : gltf.nodes) {
        if (node.mesh < 0) continue;
        const MeshUse use{node.mesh, node.skin};
        // The search keeps first-seen order: nodes using (0, -1), (0, 2) and (0, -1) give (0, -1),
        // (0, 2).
        if (std::find(uses.begin(), uses.end(), use) == uses.end()) uses.push_back(use);
    }
    return uses;
}

LoadResult<void> AttachRenderers(AvatarParts& parts, const tinygltf::Model& gltf,
                                 const std::map<MeshUse, BuiltMesh>& meshes,
                                 const render::MaterialPtr& defaultMaterial) {
    parts.nodeRenderers.assign(gltf.nodes.size(), Ref<render::Renderer>());
    for (size_t n = 0; n < gltf.nodes.size(); ++n) {
        const tinygltf::Node& node = gltf.nodes[n];
        if (node.mesh < 0) continue;
        const auto built = meshes.find({node.mesh, node.skin});
        GameObject* object = parts.Node(static_cast<int>(n));
        if (built == meshes.end() || object == nullptr) continue;

        render::Renderer* renderer = nullptr;
        render::SkinnedMeshRenderer* skinnedRenderer = nullptr;
        if (node.skin >= 0 || !built->second.mesh->blendShapes.empty()) {
            auto& skinned = object->AddComponent<render::SkinnedMeshRenderer>();
            if (node.skin >= 0) {
                const tinygltf::Skin& skin = gltf.skins[static_cast<size_t>(node.skin)];
                for (const int joint : skin.joints) {
                    GameObject* bone = parts.Node(joint);
                    if (bone == nullptr) {
                        return LoadError{
                            LoadErrorCode::ParseError,
                            "skin " + std::to_string(node.skin) + " names a joint node that does not exist"};
                    }
                    skinned.bones.emplace_back(bone);
                }
                skinned.rootBone = parts.Node(skin.skeleton);
            }
            skinnedRenderer = &skinned;
            renderer = &skinned;
        } else {
            renderer = &object->AddComponent<render::MeshRenderer>();
        }
        renderer->mesh = built->second.mesh;
        // After the mesh, which bounds the blend-shape indices.
        if (skinnedRenderer != nullptr) SetDefaultWeights(*skinnedRenderer, gltf, node);
        for (const int material : built->second.materialIndices) {
            const bool known = material >= 0 && static_cast<size_t>(material) < parts.materials.size();
            renderer->materials.push_back(known ? parts.materials[static_cast<size_t>(material)]
                                                : defaultMaterial);
        }
        renderer->SetEnabled(false);
        parts.nodeRenderers[n] = Ref<render::Renderer>(renderer);
    }
    return {};
}

}  // namespace kelvaro::vrm
