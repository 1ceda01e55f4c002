// The fingerprint of what SceneRenderer::Render would draw: every live renderer's mesh, placement, bones,
// blend-shape weights and materials, the first light, the camera with its post effects, the renderer's
// settings and the picture's size. A window draws a new frame only when it changes.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/scene.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"

namespace kelvaro::render {

std::uint64_t StageFingerprint(const Scene& scene, const Camera& camera, const RendererSettings& settings,
                               glm::ivec2 pictureSize);

}  // namespace kelvaro::render
