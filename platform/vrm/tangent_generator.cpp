#include "platform/vrm/tangent_generator.h"

#include <cmath>

namespace kelvaro::vrm {
namespace {

glm::vec3 AnyPerpendicular(const glm::vec3& n) {
    const glm::vec3 axis = std::abs(n.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::normalize(glm::cross(axis, n));
}

}  // namespace

void GenerateTangents(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
                      const std::vector<glm::vec2>& uvs, const std::vector<std::uint32_t>& triangles,
                      size_t first, size_t end, std::vector<glm::vec4>& tangents) {
    std::vector<glm::vec3> alongU(end - first, glm::vec3(0.0f));
    std::vector<glm::vec3> alongV(end - first, glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const glm::vec3 e1 = positions[b] - positions[a], e2 = positions[c] - positions[a];
        const glm::vec2 d1 = uvs[b] - uvs[a], d2 = uvs[c] - uvs[a];
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(det) < 1e-12f) continue;
        // Sums of position changes per unit of U and of V, weighted by the triangle's size in UV.
        const float sign = det > 0.0f ? 1.0f : -1.0f;
        const glm::vec3 u = (e1 * d2.y - e2 * d1.y) * sign;
        const glm::vec3 v = (e2 * d1.x - e1 * d2.x) * sign;
        for (std::uint32_t vertex : {a, b, c}) {
            alongU[vertex - first] += u;
            alongV[vertex - first] += v;
        }
    }
    for (size_t i = 0; i < alongU.size(); ++i) {
        const glm::vec3& n = normals[first + i];
        glm::vec3 tangent = alongU[i] - n * glm::dot(n, alongU[i]);
        const float length = glm::length(tangent);
        tangent = length > 1e-12f ? tangent / length : AnyPerpendicular(n);
        const float w = glm::dot(glm::cross(n, tangent), alongV[i]) > 0.0f ? -1.0f : 1.0f;
        tangents[first + i] = glm::vec4(tangent, w);
    }
}

}  // namespace kelvaro::vrm
