// The face mesh ("Face"): the head's skin wrapped onto the head shape, with the eye openings cut out of
// its texture; behind them the eye whites and the irises (turned by the eye bones); in front, in thin
// layers, skin-coloured eyelids that close over the openings, lash lines, brows and the mouth. Every
// feature is geometry, so the blend shapes move it: a blink brings the lids down, "A" opens the mouth
// and drops the jaw.
//
// Each blend shape is the mesh built for its control setting minus the neutral mesh; every primitive
// carries every blend shape, as glTF requires.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/job_pool.h"
#include "tools/avatar/face_controls.h"
#include "tools/avatar/head_shape.h"
#include "tools/avatar/mesh_data.h"

namespace kelvaro::avatar {

struct FaceMaterials {
    int skin = -1;
    int eyeWhite = -1;
    int iris = -1;
    int eyeline = -1;
    int brow = -1;
    int mouth = -1;
};

struct FaceBones {
    int head = -1;
    int leftEye = -1;
    int rightEye = -1;
};

struct NamedFaceShape {
    std::string name;
    FaceControls controls;
};

// The face primitives in their neutral state, each with one morph target per entry of `shapes`.
std::vector<Primitive> BuildFacePrimitives(JobPool& jobs, const HeadShape& head,
                                           const FaceMaterials& materials, const FaceBones& bones,
                                           float density, std::span<const NamedFaceShape> shapes);

// The direction from the head centre for a texture coordinate of the head skin (used to paint it).
glm::vec3 HeadSkinDirection(glm::vec2 uv);

// Where an eye bone sits: behind the middle of the iris (`side` -1 left, +1 right).
glm::vec3 EyeballCentre(const HeadShape& head, float side);

}  // namespace kelvaro::avatar
