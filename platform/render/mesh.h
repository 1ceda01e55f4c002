// A mesh on the CPU side: vertex streams, index lists per sub-mesh, skinning data and blend shapes.
// Shared by the renderers that draw it; the renderer uploads it on first use and when `revision` changes.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/index_list.h"

namespace kelvaro::render {

struct BlendShape {
    std::string name;
    std::vector<glm::vec3> positionDeltas;  // one per vertex, or empty
    std::vector<glm::vec3> normalDeltas;    // one per vertex, or empty
};

struct SubMesh {
    IndexList indices;  // triangles; sub-meshes drawing the same ones may share them
};

struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;   // optional; w: the bitangent's sign, as glTF has it
    std::vector<glm::vec2> uv0;        // optional; glTF convention (v down)
    std::vector<glm::vec2> uv1;        // optional: the second UV set
    std::vector<glm::vec4> colors;     // optional
    std::vector<glm::u16vec4> joints;  // optional: four skin joint indices per vertex
    std::vector<glm::vec4> weights;    // optional: their weights, summing to 1
    std::vector<glm::mat4> bindPoses;  // inverse bind matrices, one per skin joint
    std::vector<SubMesh> subMeshes;    // one per material slot
    std::vector<BlendShape> blendShapes;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    std::uint64_t revision = 0;

    size_t vertexCount() const { return positions.size(); }
    bool IsSkinned() const { return !joints.empty() && joints.size() == positions.size(); }
    // Index of the blend shape with this name, or -1.
    int GetBlendShapeIndex(std::string_view shapeName) const {
        for (size_t i = 0; i < blendShapes.size(); ++i) {
            if (blendShapes[i].name == shapeName) return static_cast<int>(i);
        }
        return -1;
    }
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles, for meshes that come without normals.
    std::vector<glm::vec3> SmoothNormals() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace kelvaro::render
