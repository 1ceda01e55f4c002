// Settings of the renderer that the scene does not carry: anti-aliasing, shadow-map size, the ambient light
// of the studio, and whether vertex deformation may run on the GPU.
#pragma once

#include "platform/engine/color.h"

namespace kelvaro::render {

enum class DeformationPath {
    Automatic,  // on the GPU, on the CPU for meshes beyond the GPU path's limits
    Cpu,        // always on the CPU (to compare both paths)
};

struct RendererSettings {
    int msaaSamples = 4;  // 1: none; more than the GPU offers is lowered to its maximum
    int shadowMapSize = 2048;
    Color ambientSky{0.80f, 0.83f, 0.88f, 1.0f};     // sRGB: light from above
    Color ambientGround{0.55f, 0.53f, 0.52f, 1.0f};  // sRGB: light bounced from the floor
    DeformationPath deformation = DeformationPath::Automatic;
};

}  // namespace kelvaro::render
