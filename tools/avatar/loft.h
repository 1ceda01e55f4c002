// Lofted surfaces: a tube through a sequence of rings (limbs, torso, fingers, hair locks, the skirt).
// Every ring has the same number of outline points; the tube's texture coordinates run around the ring
// (u) and along the rings (v), inside a rectangle of the texture.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "tools/avatar/bone_influences.h"
#include "tools/avatar/mesh_data.h"

namespace kelvaro::avatar {

struct LoftRing {
    glm::vec3 centre{};              // a point inside the ring; decides which side is outside
    std::vector<glm::vec3> outline;  // model-space points around the ring
    float v = 0.0f;                  // texture coordinate along the loft, 0..1 within the rectangle
};

struct LoftSurface {
    std::vector<LoftRing> rings;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // left, top, width, height in the texture
    bool closeStart = false;                   // a fan of triangles to the first ring's centre
    bool closeEnd = false;                     // the same for the last ring
    // Skin weights of a vertex from its position and ring index.
    std::function<BoneInfluences(glm::vec3 position, size_t ring)> influences;
};

// Appends the surface's vertices and triangles (normals are left to ComputeSmoothNormals).
void AppendLoft(Primitive& primitive, const LoftSurface& surface);

// `count` points around `centre` in the plane of the unit vectors `axisA` and `axisB`: for the angle a
// (0 at +axisA, a quarter turn at +axisB), the point is centre + x·axisA + y·axisB with (x, y) =
// `shape(a)`.
std::vector<glm::vec3> RingOutline(glm::vec3 centre, glm::vec3 axisA, glm::vec3 axisB, int count,
                                   const std::function<glm::vec2(float angle)>& shape);

// Positions from `from` to `to` (either order) spaced about `spacing` apart along the surface's side
// line, whose distance from the axis is `radius(t)`: steep changes of radius get more rings.
std::vector<float> SpacedAlong(float from, float to, float spacing,
                               const std::function<float(float t)>& radius);

// A superellipse point at angle a: half-sizes (rx, ry), exponent 2 for an ellipse, larger for boxier.
glm::vec2 SuperEllipse(float angle, float rx, float ry, float exponent);

}  // namespace kelvaro::avatar
