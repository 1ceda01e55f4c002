// Simple meshes made in code: a floor plane, a box, a sphere and a capsule, with normals and UVs (glTF's
// top-left convention), each one sub-mesh. Used for the stage floor, tests and benchmarks.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/mesh.h"

namespace kelvaro::render {

// A square in the XZ plane centred on the origin, facing +Y, cut into cells x cells quads.
Mesh MakePlane(float size, int cells = 1);
// A box centred on the origin; each face has its own vertices and the whole 0–1 UV square.
Mesh MakeBox(const glm::vec3& size);
// A UV sphere centred on the origin.
Mesh MakeSphere(float radius, int segments = 32, int rings = 16);
// A capsule standing on the origin along +Y, `height` tall in all; `rings` rows of vertices along the
// straight part, so it bends smoothly when skinned.
Mesh MakeCapsule(float radius, float height, int segments = 24, int rings = 8);

}  // namespace kelvaro::render
