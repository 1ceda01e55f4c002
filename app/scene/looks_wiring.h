// Looks and capture in the main scene: the post-effect profile on the viewer camera (every effect off at
// start), the looks panel's open button and pages (background colours and transparency, options, effects,
// light, shadows and outlines), and the capture overlay over the whole interface with the camera, share
// and hide-interface buttons. Each control's component is made here and bound to its control.
#pragma once

#include "app/looks/capture_services.h"
#include "app/panels/looks_panel.h"
#include "app/scene/stage.h"
#include "app/slots/model_slots.h"
#include "app/stage/avatar_placement.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace kelvaro {

struct LooksWiring {
    const LooksPanel& panel;
    const Stage& stage;
    const Ref<ui::Canvas>& canvas;
    ModelSlots& slots;
    AvatarPlacement& placement;
    const CaptureServices& services;
    float logoBottom;  // the capture overlay's logo, above the mix bar
};

// Returns the tap area that brings a hidden interface back.
Ref<ui::Button> WireLooks(Scene& scene, const LooksWiring& wiring);

}  // namespace kelvaro
