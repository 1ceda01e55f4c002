#include "platform/render/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro::render {
namespace {

// Triangles of a grid of (columns + 1) x (rows + 1) vertices starting at `first`, counter-clockwise when
// seen from the side the normals face (columns along +u, rows along +v with u x v pointing outward).
void AddGrid(std::vector<std::uint32_t>& indices, std::uint32_t first, int columns, int rows) {
    const auto at = [&](int column, int row) { return first + std::uint32_t(row * (columns + 1) + column); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            indices.insert(indices.end(), {at(column, row), at(column + 1, row), at(column + 1, row + 1),
                                           at(column, row), at(column + 1, row + 1), at(column, row + 1)});
        }
    }
}

Mesh Finish(Mesh mesh, std::vector<std::uint32_t> indices) {
    mesh.subMeshes.push_back({std::move(indices)});
    mesh.RecalculateBounds();
    return mesh;
}

// Vertices of a surface of revolution around +Y: for each profile point (radius, height, normal in the
// radius-height plane) a ring of segments + 1 vertices (the seam is doubled for the UVs).
void AddRevolution(Mesh& mesh, std::vector<std::uint32_t>& indices, int segments,
                   const std::vector<glm::vec4>& profile) {
    const auto first = std::uint32_t(mesh.positions.size());
    for (size_t p = 0; p < profile.size(); ++p) {
        const float radius = profile[p].x;
        const float height = profile[p].y;
        const glm::vec2 normal(profile[p].z, profile[p].w);
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * std::numbers::pi_v<float> * float(s) / float(segments);
            const glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
            mesh.positions.push_back(around * radius + glm::vec3(0.0f, height, 0.0f));
            mesh.normals.push_back(glm::normalize(around * normal.x + glm::vec3(0.0f, normal.y, 0.0f)));
            mesh.uv0.push_back({float(s) / float(segments), 1.0f - float(p) / float(profile.size() - 1)});
        }
    }
    // Rows go up the profile, columns around it (counter-clockwise seen from above), so u x v faces out.
    AddGrid(indices, first, segments, int(profile.size()) - 1);
}

}  // namespace

Mesh MakePlane(float size, int cells) {
    cells = std::max(cells, 1);
    Mesh mesh;
    mesh.name = "Plane";
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float u = float(column) / float(cells);
            const float v = float(row) / float(cells);
            // Columns along +X and rows along -Z: X x (-Z) = +Y, the face points up.
            mesh.positions.push_back({(u - 0.5f) * size, 0.0f, (0.5f - v) * size});
            mesh.normals.push_back({0.0f, 1.0f, 0.0f});
            mesh.uv0.push_back({u, 1.0f - v});
        }
    }
    std::vector<std::uint32_t> indices;
    AddGrid(indices, 0, cells, cells);
    return Finish(std::move(mesh), std::move(indices));
}

Mesh MakeBox(const glm::vec3& size) {
    Mesh mesh;
    mesh.name = "Box";
    std::vector<std::uint32_t> indices;
    const glm::vec3 half = size * 0.5f;
    // Each face: its normal, and the directions of its u and v axes (u x v = normal).
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        const auto first = std::uint32_t(mesh.positions.size());
        for (int row = 0; row <= 1; ++row) {
            for (int column = 0; column <= 1; ++column) {
                const glm::vec3 local =
                    face[0] + face[1] * (float(column) * 2.0f - 1.0f) + face[2] * (float(row) * 2.0f - 1.0f);
                mesh.positions.push_back(local * half);
                mesh.normals.push_back(face[0]);
                mesh.uv0.push_back({float(column), 1.0f - float(row)});
            }
        }
        AddGrid(indices, first, 1, 1);
    }
    return Finish(std::move(mesh), std::move(indices));
}

Mesh MakeSphere(float radius, int segments, int rings) {
    Mesh mesh;
    mesh.name = "Sphere";
    std::vector<glm::vec4> profile;
    for (int r = 0; r <= rings; ++r) {
        const float polar = std::numbers::pi_v<float> * (1.0f - float(r) / float(rings));  // bottom to top
        const glm::vec2 n(std::sin(polar), std::cos(polar));
        profile.push_back({radius * n.x, radius * n.y, n.x, n.y});
    }
    std::vector<std::uint32_t> indices;
    AddRevolution(mesh, indices, segments, profile);
    return Finish(std::move(mesh), std::move(indices));
}

Mesh MakeCapsule(float radius, float height, int segments, int rings) {
    Mesh mesh;
    mesh.name = "Capsule";
    const float straight = std::max(height - 2.0f * radius, 0.0f);
    const int capRings = 6;
    std::vector<glm::vec4> profile;
    for (int r = 0; r <= capRings; ++r) {  // bottom cap, from the pole up to the equator
        const float polar = std::numbers::pi_v<float> * (1.0f - 0.5f * float(r) / float(capRings));
        const glm::vec2 n(std::sin(polar), std::cos(polar));
        profile.push_back({radius * n.x, radius + radius * n.y, n.x, n.y});
    }
    for (int r = 1; r < rings; ++r)
        profile.push_back({radius, radius + straight * float(r) / float(rings), 1.0f, 0.0f});
    for (int r = 0; r <= capRings; ++r) {  // top cap, from the equator up to the pole
        const float polar = std::numbers::pi_v<float> * 0.5f * (1.0f - float(r) / float(capRings));
        const glm::vec2 n(std::sin(polar), std::cos(polar));
        profile.push_back({radius * n.x, radius + straight + radius * n.y, n.x, n.y});
    }
    std::vector<std::uint32_t> indices;
    AddRevolution(mesh, indices, segments, profile);
    return Finish(std::move(mesh), std::move(indices));
}

}  // namespace kelvaro::render
