#include "tools/avatar/avatar_gltf.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "tools/avatar/glb_writer.h"
#include "tools/avatar/png_encoder.h"
#include "tools/avatar/vrm1_extension.h"
#include "tools/avatar/vrm_extension.h"

namespace kelvaro::avatar {

namespace {

nlohmann::json BoneNodes(const Skeleton& skeleton) {
    nlohmann::json nodes = nlohmann::json::array();
    for (size_t i = 0; i < skeleton.Size(); ++i) {
        const Bone& bone = skeleton[static_cast<int>(i)];
        // Bones hold positions in model space, while a glTF node's translation is relative to its
        // parent: a bone at height 1.3 under one at 1.2 gets 0.1.
        const glm::vec3 local =
            bone.parent >= 0 ? bone.position - skeleton[bone.parent].position : bone.position;
        nodes.push_back({{"name", bone.name}, {"translation", {local.x, local.y, local.z}}});
    }
    // A second pass, so that every parent node exists whatever the order of the bones. A bone
    // without children gets no `children` key, as glTF does not allow an empty array there.
    for (size_t i = 0; i < skeleton.Size(); ++i) {
        const Bone& bone = skeleton[static_cast<int>(i)];
        if (bone.parent >= 0) nodes[bone.parent]["children"].push_back(i);
    }
    return nodes;
}

// Appends a scene node and its children; returns its index.
int AddSceneNode(nlohmann::json& nodes, const SceneNode& node) {
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({{"name", node.name}});
    if (node.mesh >= 0) {
        nodes[index]["mesh"] = node.mesh;
        nodes[index]["skin"] = 0;
    }
    for (const SceneNode& child : node.children) {
        // The recursive call appends to `nodes` and may move its elements, so it has to finish
        // before `nodes[index]` is looked up; a reference kept across it could dangle.
        const int childIndex = AddSceneNode(nodes, child);
        nodes[index]["children"].push_back(childIndex);
    }
    return index;
}

nlohmann::json Skin(GlbWriter& writer, const Skeleton& skeleton) {
    std::vector<glm::mat4> inverseBinds;
    nlohmann::json joints = nlohmann::json::array();
    for (size_t i = 0; i < skeleton.Size(); ++i) {
        joints.push_back(i);
        // The bone nodes carry no rotation or scale, so the inverse of a bind matrix is just a
        // move by the negated position: for a bone at height 1.2, a vertex at 1.5 lands at 0.3 in
        // bone space.
        inverseBinds.push_back(glm::translate(glm::mat4(1.0f), -skeleton[static_cast<int>(i)].position));
    }
    return {{"name", "skin"},
            {"joints", joints},
            {"skeleton", 0},
            {"inverseBindMatrices", writer.AddMatrices(inverseBinds)}};
}

nlohmann::json MeshJson(GlbWriter& writer, const Mesh& mesh) {
    nlohmann::json primitives = nlohmann::json::array();
    for (const Primitive& primitive : mesh.primitives) {
        std::vector<glm::vec3> positions, normals;
        std::vector<glm::vec2> uvs;
        std::vector<glm::u16vec4> joints;
        std::vector<glm::vec4> weights;
        for (const Vertex& v : primitive.vertices) {
            positions.push_back(v.position);
            normals.push_back(v.normal);
            uvs.push_back(v.uv);
            joints.emplace_back(v.influences.bones[0], v.influences.bones[1], v.influences.bones[2],
                                v.influences.bones[3]);
            weights.emplace_back(v.influences.weights[0], v.influences.weights[1], v.influences.weights[2],
                                 v.influences.weights[3]);
        }
        nlohmann::json json = {{"attributes",
                                {{"POSITION", writer.AddPositions(positions)},
                                 {"NORMAL", writer.AddVec3(normals)},
                                 {"TEXCOORD_0", writer.AddVec2(uvs)},
                                 {"JOINTS_0", writer.AddJoints(joints)},
                                 {"WEIGHTS_0", writer.AddVec4(weights)}}},
                               {"indices", writer.AddIndices(primitive.indices)},
                               {"material", primitive.material},
                               {"mode", 4}};
        for (const std::vector<glm::vec3>& deltas : primitive.morphDeltas) {
            json["targets"].push_back({{"POSITION", writer.AddPositions(deltas)}});
        }
        // The names go on each primitive as well as on the mesh, for readers that look in either
        // place.
        if (!mesh.morphNames.empty()) json["extras"] = {{"targetNames", mesh.morphNames}};
        primitives.push_back(json);
    }
    nlohmann::json json = {{"name", mesh.meshName}, {"primitives", primitives}};
    if (!mesh.morphNames.empty()) {
        // One zero per morph target, so the mesh rests in its unmorphed shape.
        json["weights"] = std::vector<float>(mesh.morphNames.size(), 0.0f);
        json["extras"] = {{"targetNames", mesh.morphNames}};
    }
    return json;
}

}  // namespace

GlbResult WriteAvatarGlb(const AvatarDocument& document) {
    GlbWriter writer;
    nlohmann::json& gltf = writer.Document();
    gltf["asset"] = {{"version", "2.0"}, {"generator", "kelvaro-avatar"}};

    nlohmann::json nodes = BoneNodes(document.skeleton);
    nlohmann::json sceneRoots = {0};
    for (const SceneNode& node : document.sceneNodes) sceneRoots.push_back(AddSceneNode(nodes, node));
    gltf["nodes"] = nodes;
    gltf["scenes"] = {{{"name", "Scene"}, {"nodes", sceneRoots}}};
    gltf["scene"] = 0;
    gltf["skins"] = {Skin(writer, document.skeleton)};
    for (const Mesh& mesh : document.meshes) gltf["meshes"].push_back(MeshJson(writer, mesh));

    for (const ToonMaterial& material : document.materials)
        gltf["materials"].push_back(GltfMaterialJson(material));
    // Linear filtering with mipmaps; every surface's coordinates stay inside its texture.
    gltf["samplers"] = {{{"magFilter", 9729}, {"minFilter", 9987}, {"wrapS", 33071}, {"wrapT", 33071}}};
    // Textures painted alike share their picture; each still gets its own image data, as separately
    // painted ones would.
    std::map<const Image*, PngResult> pngOfImage;
    for (const TextureImage& texture : document.textures) {
        auto [it, isNew] = pngOfImage.try_emplace(texture.image.get());
        if (isNew) it->second = EncodePng(*texture.image);
        if (!it->second.error.empty())
            return {{}, "cannot encode texture " + texture.name + ": " + it->second.error};
        const int view = writer.AddImageData(it->second.bytes);
        gltf["images"].push_back({{"name", texture.name}, {"bufferView", view}, {"mimeType", "image/png"}});
        gltf["textures"].push_back(
            {{"name", texture.name}, {"sampler", 0}, {"source", gltf["images"].size() - 1}});
    }

    gltf["extensionsUsed"] = {"KHR_materials_unlit"};
    if (document.hasVrm && document.vrm1) {
        AddVrm1Extensions(document, gltf);
    } else if (document.hasVrm) {
        gltf["extensionsUsed"].push_back("VRM");
        gltf["extensions"] = {{"VRM", VrmExtensionJson(document)}};
    }
    return {writer.Finish(), {}};
}

}  // namespace kelvaro::avatar
