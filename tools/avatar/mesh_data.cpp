/*
 * Grows a primitive by appending to its vertex and index arrays, then derives smooth normals from
 * the finished triangles. Vertices have to go in first, because the index AddVertex returns is
 * what AddTriangle and AddQuad store. ComputeSmoothNormals reads positions and indices and writes
 * only normals, so it has to run again after positions change.
 */
#include "tools/avatar/mesh_data.h"

#include <cmath>
#include <map>
#include <tuple>

namespace kelvaro::avatar {

std::uint32_t Primitive::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Primitive::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Primitive::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    // Both triangles run the same way round the diagonal a-c, so corners given in order around the
    // quad keep one winding.
    AddTriangle(a, c, d);
}

size_t Mesh::TriangleCount() const {
    size_t count = 0;
    for (const Primitive& primitive : primitives) count += primitive.TriangleCount();
    return count;
}

namespace {

// Positions closer than a tenth of a millimetre count as the same point.
std::tuple<long, long, long> PositionKey(glm::vec3 p) {
    // Rounding to cells makes nearly equal floats compare equal: 0.12341 and 0.12344 both become
    // 1234.
    constexpr float kCellsPerMetre = 1e4f;
    return {std::lround(p.x * kCellsPerMetre), std::lround(p.y * kCellsPerMetre),
            std::lround(p.z * kCellsPerMetre)};
}

}  // namespace

void ComputeSmoothNormals(Primitive& primitive) {
    std::map<std::tuple<long, long, long>, size_t> groupOfKey;
    std::vector<size_t> groupOfVertex(primitive.vertices.size());
    for (size_t i = 0; i < primitive.vertices.size(); ++i) {
        // The map's size is read before the insertion, so new positions get group numbers 0, 1, 2
        // and so on without gaps, and a repeated position keeps its first number. That lets the
        // groups index `sums` directly.
        const auto [it, inserted] =
            groupOfKey.try_emplace(PositionKey(primitive.vertices[i].position), groupOfKey.size());
        groupOfVertex[i] = it->second;
    }
    std::vector<glm::vec3> sums(groupOfKey.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < primitive.indices.size(); t += 3) {
        const glm::vec3 a = primitive.vertices[primitive.indices[t]].position;
        const glm::vec3 b = primitive.vertices[primitive.indices[t + 1]].position;
        const glm::vec3 c = primitive.vertices[primitive.indices[t + 2]].position;
        const glm::vec3 areaNormal = glm::cross(b - a, c - a);  // length = twice the area
        // Adding the unnormalised cross product weights each triangle by its area, so slivers
        // hardly tilt the result.
        for (size_t k = 0; k < 3; ++k) sums[groupOfVertex[primitive.indices[t + k]]] += areaNormal;
    }
    for (size_t i = 0; i < primitive.vertices.size(); ++i) {
        const glm::vec3 sum = sums[groupOfVertex[i]];
        const float length = glm::length(sum);
        // A vertex used by no triangle, or only by zero-area ones, keeps the normal it had instead
        // of dividing by zero.
        if (length > 1e-12f) primitive.vertices[i].normal = sum / length;
    }
}

}  // namespace kelvaro::avatar
