// What a scene's interface draws and hit-tests: its live canvases, graphics and controls (Selectables), in
// scene walk order, kept with the scene (one registry per scene, as a scene extension). Each joins when it
// is enabled on an active object and leaves when disabled, hidden or destroyed, so drawing and hit testing
// read them here without walking the scene.
//
// InDrawOrder lays them out as the interface is drawn (ui_raycaster.h): the canvases that are not below
// another canvas, by sortOrder and then scene order, each with the graphics and controls of its subtree in
// scene order. It is made again on each call, into a list the registry keeps, so it costs no allocation
// once the list has grown; the list and its spans hold until the next call or until a member joins or
// leaves.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/live_components.h"
#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace kelvaro::ui {

// One canvas's part of the interface.
struct CanvasLayer {
    const Canvas* canvas = nullptr;
    std::span<Graphic* const> graphics;
    std::span<const Selectable* const> controls;
};

class UiRegistry : public SceneExtension {
public:
    explicit UiRegistry(const Scene& scene) : canvases_(scene), graphics_(scene), controls_(scene) {}

    static UiRegistry& Of(Scene& scene) { return scene.Extension<UiRegistry>(); }
    // Nothing to draw or hit while none of the scene's canvases, graphics and controls has been enabled.
    static const UiRegistry* Find(const Scene& scene) { return scene.FindExtension<UiRegistry>(); }

    LiveComponents<const Canvas>& canvases() { return canvases_; }
    LiveComponents<Graphic>& graphics() { return graphics_; }
    LiveComponents<const Selectable>& controls() { return controls_; }

    const std::vector<CanvasLayer>& InDrawOrder() const;

private:
    LiveComponents<const Canvas> canvases_;
    LiveComponents<Graphic> graphics_;
    LiveComponents<const Selectable> controls_;
    // Reused by each InDrawOrder, which the const readers (drawing, hit testing) call.
    mutable std::vector<CanvasLayer> layers_;
};

}  // namespace kelvaro::ui
