/*
 * Derives bounds and normals from a mesh's vertices and triangles. RecalculateBounds overwrites
 * the stored box and must be called again after positions change, while SmoothNormals returns its
 * result and leaves the mesh untouched.
 */
#include "platform/render/mesh.h"

#include <limits>

namespace kelvaro::render {

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        return;
    }
    // Starts inside out, so the first point replaces both corners. lowest() is needed because
    // min() for floats is the smallest positive value.
    boundsMin = glm::vec3(std::numeric_limits<float>::max());
    boundsMax = glm::vec3(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

std::vector<glm::vec3> Mesh::SmoothNormals() const {
    std::vector<glm::vec3> sums(positions.size(), glm::vec3(0.0f));
    for (const SubMesh& subMesh : subMeshes) {
        // Leftover indices that do not complete a triangle are ignored.
        for (size_t i = 0; i + 2 < subMesh.indices.size(); i += 3) {
            const std::uint32_t a = subMesh.indices[i];
            const std::uint32_t b = subMesh.indices[i + 1];
            const std::uint32_t c = subMesh.indices[i + 2];
            // A triangle pointing past the vertices is skipped whole, before positions is read.
            if (a >= sums.size() || b >= sums.size() || c >= sums.size()) continue;
            // The cross product's length is twice the triangle's area: larger faces weigh more.
            const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    for (glm::vec3& n : sums) {
        const float length = glm::length(n);
        // Vertices used by no triangle, or whose faces cancel out, have no direction; they get
        // straight up instead of a division by zero.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    return sums;
}

}  // namespace kelvaro::render
