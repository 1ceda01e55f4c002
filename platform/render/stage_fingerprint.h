// The fingerprint of what SceneRenderer::Render would draw: every live renderer's mesh, placement, bones,
// blend-shape weights and materials, the first light, the camera with its post effects, the renderer's
// settings and the picture's size. A window draws a new frame only when it changes. The parts for one
// renderer and for the light serve the shadow map too, which is drawn again only when its casters change.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/fingerprint.h"
#include "platform/engine/scene.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"

namespace kelvaro::render {

// The renderer's mesh, placement, shadow modes, materials, bones and blend-shape weights.
void AddRenderer(Fingerprint& f, const Renderer& renderer);
// The light's placement, colour and shadow settings (or its absence).
void AddLight(Fingerprint& f, const Light* light);

std::uint64_t StageFingerprint(const Scene& scene, const Camera& camera, const RendererSettings& settings,
                               glm::ivec2 pictureSize);

}  // namespace kelvaro::render
