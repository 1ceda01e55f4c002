// Where the cheek blush lies on a face, in the head bone's space (+Y up, the face looking along −Z, the
// figure's right cheek at +X), worked out for the right cheek; the left one is its mirror image.
//
// The built-in placement is the built-in avatar's cheek. FitCheekPlacement fits it to any avatar's face:
//   - the eyes: where the face mesh's eyelids move when the eyes close (the shapes named "blink…" or
//     "…eye_close…", any letter case), else the humanoid eye bones, else a guess from the face mesh's
//     bounds; their distance from the middle of the face gives the scale against the built-in avatar;
//   - the oval's middle: a little outside and below the right eye, as on the built-in avatar;
//   - the surface: the face mesh itself, as a ray from in front meets it (the nearest hit), in the pose the
//     avatar stands in when it is fitted. Where the face mesh is not met under the middle, the built-in
//     avatar's cheek shape, scaled and moved to the eyes.
// It does not look at other meshes (hair in front of the cheek is not avoided).
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro {

struct SurfacePoint {
    glm::vec3 position;
    glm::vec3 normal;  // facing out of the face
};

// The cheek's skin as seen from the front: the point on it behind a point (x, y) of the front view.
class CheekSurface {
public:
    virtual ~CheekSurface() = default;
    virtual std::optional<SurfacePoint> Behind(glm::vec2 front) const = 0;
};

struct CheekPlacement {
    glm::vec2 middle;    // the right oval's middle in the front view
    float scale = 1.0f;  // of the oval, its lift off the skin and its slides, against the built-in avatar's
    std::shared_ptr<const CheekSurface> surface;
};

CheekPlacement BuiltInCheekPlacement();

// The eyes' centres in the head bone's space, from the humanoid eye bones, when the avatar has both.
struct EyeBones {
    glm::vec3 right;
    glm::vec3 left;
};

CheekPlacement FitCheekPlacement(const render::SkinnedMeshRenderer& face, const Transform& head,
                                 const std::optional<EyeBones>& eyeBones);

}  // namespace kelvaro
