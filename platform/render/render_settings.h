// Settings of the renderer that the scene does not carry: anti-aliasing, the shadow map and its filter, the
// ambient light of the studio, and whether vertex deformation may run on the GPU.
#pragma once

#include "platform/engine/color.h"

namespace kelvaro::render {

enum class DeformationPath {
    Automatic,  // on the GPU, on the CPU for meshes beyond the GPU path's limits
    Cpu,        // always on the CPU (to compare both paths)
};

enum class ShadowFilter {
    Fast,  // a few compared taps find whether a shadow's edge is near; the wide filter runs only there
    Full,  // the wide caster search and filter on every fragment: the reference look, several times the cost
};

// What a picture is for: the preset picks the anti-aliasing and the shadow map's size.
enum class RenderQuality {
    Low,     // one sample, no edge filter, a smaller shadow map
    Medium,  // one sample and the post-process edge filter: interactive frames
    High,    // 4× multisampling: captures and rendered pictures
};

struct RendererSettings {
    int msaaSamples = 4;      // 1: none; more than the GPU offers is lowered to its maximum
    bool edgeFilter = false;  // a post-process pass that smooths the picture's jagged edges
    int shadowMapSize = 2048;
    ShadowFilter shadowFilter = ShadowFilter::Fast;
    Color ambientSky{0.80f, 0.83f, 0.88f, 1.0f};     // sRGB: light from above
    Color ambientGround{0.55f, 0.53f, 0.52f, 1.0f};  // sRGB: light bounced from the floor
    DeformationPath deformation = DeformationPath::Automatic;

    // The default settings with the anti-aliasing and shadow map of `quality`.
    static RendererSettings ForQuality(RenderQuality quality) {
        RendererSettings settings;
        settings.msaaSamples = quality == RenderQuality::High ? 4 : 1;
        settings.edgeFilter = quality == RenderQuality::Medium;
        settings.shadowMapSize = quality == RenderQuality::Low ? 1024 : 2048;
        return settings;
    }
};

}  // namespace kelvaro::render
