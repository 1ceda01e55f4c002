// Triangle meshes as the avatar builder makes them: skinned vertices, one primitive per material, and
// morph targets (blend shapes) shared by all primitives of a mesh, as glTF stores them.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "tools/avatar/bone_influences.h"

namespace kelvaro::avatar {

struct Vertex {
    glm::vec3 position{};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{};  // glTF convention: (0, 0) is the image's top-left corner
    BoneInfluences influences;
};

struct Primitive {
    int material = -1;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
    // One list per morph target of the owning mesh, each with one position offset per vertex.
    std::vector<std::vector<glm::vec3>> morphDeltas;

    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles a-b-c and a-c-d.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    size_t TriangleCount() const { return indices.size() / 3; }
};

struct Mesh {
    std::string nodeName;  // "Body", "Face", "Hair001", ...
    std::string meshName;  // "Body.baked", ...
    std::vector<Primitive> primitives;
    std::vector<std::string> morphNames;  // shared by every primitive

    size_t TriangleCount() const;
};

// Smooth vertex normals from the triangles, shared across vertices at the same position (so texture
// seams do not show as creases).
void ComputeSmoothNormals(Primitive& primitive);

}  // namespace kelvaro::avatar
