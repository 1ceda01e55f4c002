#include "platform/render/mesh_renderer.h"

#include "platform/render/render_registry.h"

namespace kelvaro::render {

void Renderer::OnEnable() {
    RenderRegistry::Of(scene()).renderers().Join(*this);
}

void Renderer::OnDisable() {
    RenderRegistry::Of(scene()).renderers().Leave(*this);
}

}  // namespace kelvaro::render
