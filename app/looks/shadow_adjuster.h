// The rendering panel's light controls (on the object "ShadowAjuster"): the strength of the stage light's
// shadows from a slider (0–1), and the light's direction from two sliders (pitch x and yaw y in degrees,
// no roll).
// At strength exactly 0 the shadow floor is not drawn (it only casts, which it never does onto anything);
// any other strength, however small, draws it again as it was drawn when the component was made.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/slider.h"

namespace kelvaro {

class ShadowAdjuster : public Component {
public:
    struct Controls {
        Ref<render::Light> light;
        Ref<render::Renderer> floor;
        Ref<ui::Slider> strength;
        Ref<ui::Slider> pitch;
        Ref<ui::Slider> yaw;
    };

    explicit ShadowAdjuster(Controls controls);

    void ApplyStrength();
    void ApplyRotation();

private:
    Controls controls_;
    render::ShadowCastingMode drawnFloorMode_;
};

}  // namespace kelvaro
