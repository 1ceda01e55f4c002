// Tangents for a normal-mapped mesh that comes without them, in the frame glTF uses: the tangent runs
// along +U on the surface, and w is the sign that makes cross(normal, tangent) * w run along -V (towards
// the top of the image). Each vertex takes the UV-weighted sum of its triangles' directions, made
// perpendicular to its normal; a vertex whose UVs are degenerate gets any tangent perpendicular to it.
//
// Not MikkTSpace: vertices are not split where triangles disagree, which the glTF viewers' own
// derivative-based frames do not do either.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace kelvaro::vrm {

// Fills tangents[first, end) from the triangles (indices into the whole mesh) over those vertices.
void GenerateTangents(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
                      const std::vector<glm::vec2>& uvs, const std::vector<std::uint32_t>& triangles,
                      size_t first, size_t end, std::vector<glm::vec4>& tangents);

}  // namespace kelvaro::vrm
