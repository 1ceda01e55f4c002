// The rendering panel's screen effects ("PostProcessAjuster"): flips of bloom, colour grading,
// vignette and depth of field in the scene's post-effect profile (each inverts the flag as it stands), one
// parameter of each from its slider (bloom's soft knee, the vignette's intensity, the depth of field's
// aperture), and the grading table: an external table (a full look, applied as it is) or a low-range
// one (mixed in). Choosing one mode's table leaves the other mode's table as it was. The effects start as
// the profile has them.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/post_process.h"
#include "platform/ui/slider.h"

namespace kelvaro {

class PostEffectAdjuster : public Component {
public:
    struct Controls {
        Ref<render::PostProcessVolume> volume;
        Ref<ui::Slider> bloomSoftKnee;
        Ref<ui::Slider> vignetteIntensity;
        Ref<ui::Slider> depthOfFieldAperture;
        std::vector<render::TexturePtr> externalTables;
        std::vector<render::TexturePtr> lowRangeTables;
    };

    explicit PostEffectAdjuster(Controls controls);

    void FlipBloom();
    void FlipColorGrading();
    void FlipVignette();
    void FlipDepthOfField();
    void ApplyBloomSoftKnee();
    void ApplyVignetteIntensity();
    void ApplyDepthOfFieldAperture();
    void UseExternalTable(int number);
    void UseLowRangeTable(int number);

private:
    render::PostProcessProfile& profile() const { return controls_.volume->profile; }

    Controls controls_;
};

}  // namespace kelvaro
