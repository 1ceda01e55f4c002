#include "platform/render/light.h"

#include "platform/render/render_registry.h"

namespace kelvaro::render {

void Light::OnEnable() {
    RenderRegistry::Of(scene()).lights().Join(*this);
}

void Light::OnDisable() {
    RenderRegistry::Of(scene()).lights().Leave(*this);
}

}  // namespace kelvaro::render
