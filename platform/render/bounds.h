// World-space boxes around what a renderer draws, for fitting the shadow map, ordering transparent draws
// and framing a camera.
//
// A skinned mesh has no fixed box: its vertices follow the bones. MeshExtent records, once per mesh and per
// joint, how far the vertices that follow that joint most lie from it (and how far blend shapes can push a
// vertex), so the box of a posed mesh is the box of spheres around its joints. The box is safe for rigid
// bone motion, not tight; CurrentWorldBounds gives the exact box of the deformed vertices.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace kelvaro::render {

class Renderer;

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    void Grow(float distance);
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

struct JointAtRest {
    std::uint32_t joint;
    glm::vec3 position;  // in mesh space, where the bind pose puts it
    float reach;         // the farthest vertex that follows this joint most, in mesh space
};

struct MeshExtent {
    glm::vec3 restMin{0.0f};
    glm::vec3 restMax{0.0f};
    float morphReach = 0.0f;              // the largest distance a single blend shape moves a vertex
    std::vector<JointAtRest> usedJoints;  // joints that some vertex follows most, ascending

    static MeshExtent Of(const Mesh& mesh);
};

// The world box of a renderer's mesh; jointMatrices (world-space, one per joint) for a skinned mesh, empty
// otherwise.
Bounds WorldBounds(const Renderer& renderer, const MeshExtent& extent,
                   std::span<const glm::mat4> jointMatrices);
// The exact box of the renderer's vertices as they are deformed now (blend shapes and bones), worked out on
// the CPU: for one-off questions such as framing a camera. Empty without a mesh.
Bounds CurrentWorldBounds(const Renderer& renderer);

}  // namespace kelvaro::render
