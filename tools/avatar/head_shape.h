// The shape of the head as a signed distance field: a rounded skull blended into a narrower lower face
// and a small pointed chin, a slight nose and shallow eye sockets (where the drawn eyes lie). Negative
// inside. The face mesh wraps a sphere onto it, the face features are laid onto it from the front, and
// the hair drapes over it.
#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace kelvaro::avatar {

// The unit direction from the head centre with this azimuth (radians; 0 towards the face at -Z,
// positive towards +X) and polar angle (radians from straight up).
glm::vec3 HeadDirection(float azimuth, float polar);

class HeadShape {
public:
    // Approximate distance to the surface (exact sign; distances are good near the surface).
    float Distance(glm::vec3 p) const;
    // Unit outward normal of the level set through p.
    glm::vec3 Normal(glm::vec3 p) const;
    // The surface point on the ray from the head centre in direction `direction` (the head is
    // star-shaped around its centre).
    glm::vec3 SurfaceToward(glm::vec3 direction) const;
    // The surface point seen from the front at face-plane (x, y): the first crossing of a ray along +Z.
    // Empty when that ray misses the head.
    std::optional<glm::vec3> FrontSurface(float x, float y) const;
    // Like FrontSurface, moved `offset` along the surface normal.
    glm::vec3 FrontSurfaceOffset(float x, float y, float offset) const;
};

}  // namespace kelvaro::avatar
