// What a scene's frame draws: its live renderers and lights, in scene walk order, kept with the scene (one
// registry per scene, as a scene extension). Renderers and lights join when they are enabled on an active
// object and leave when disabled, hidden or destroyed, so the renderer reads them here without walking the
// scene. Whether a renderer has a mesh is the renderer's concern, not the registry's.
#pragma once

#include "platform/engine/live_components.h"
#include "platform/engine/scene.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace kelvaro::render {

class RenderRegistry : public SceneExtension {
public:
    explicit RenderRegistry(const Scene& scene) : renderers_(scene), lights_(scene) {}

    static RenderRegistry& Of(Scene& scene) { return scene.Extension<RenderRegistry>(); }
    // Nothing to draw while none of the scene's renderers and lights has been enabled.
    static const RenderRegistry* Find(const Scene& scene) { return scene.FindExtension<RenderRegistry>(); }

    LiveComponents<const Renderer>& renderers() { return renderers_; }
    const LiveComponents<const Renderer>& renderers() const { return renderers_; }
    LiveComponents<const Light>& lights() { return lights_; }
    // The light the frame uses: the first in scene walk order, or nullptr.
    const Light* FirstLight() const;

private:
    LiveComponents<const Renderer> renderers_;
    LiveComponents<const Light> lights_;
};

}  // namespace kelvaro::render
