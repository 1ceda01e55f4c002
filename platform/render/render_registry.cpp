#include "platform/render/render_registry.h"

#include <vector>

namespace kelvaro::render {

const Light* RenderRegistry::FirstLight() const {
    const std::vector<const Light*>& lights = lights_.InSceneOrder();
    return lights.empty() ? nullptr : lights.front();
}

}  // namespace kelvaro::render
