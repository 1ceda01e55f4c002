// Draws a scene as a camera sees it into an offscreen picture of a chosen size, and reads pictures back.
//
// A frame: every active, enabled Renderer with a mesh (the scene's RenderRegistry, in scene walk order) is
// prepared (deformed on the GPU or the CPU); the first active Light casts shadows from the renderers whose
// shadow-casting mode is On or ShadowsOnly into its shadow map (drawn again only when they or the light
// change, and then only where a caster that moved a little was and is; for the fast shadow filter the map's
// reach follows it); the surfaces are drawn (multisampled) in render-queue order into a half-float buffer
// cleared to the camera's colour, premultiplied and linear; the samples are resolved; and the post effects
// of the camera's enabled PostProcessLayer (or none) turn it into the picture: 8-bit sRGB with straight
// alpha, smoothed by the edge filter when the settings ask for it (frames drawn with one sample).
//
// It needs a current GL context (desktop 3.3 core or ES 3.0) for its whole life, and draws nothing on
// screen itself (showing the picture in a window is the window host's part). It does not draw the interface.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/render/camera.h"
#include "platform/render/deform_stage.h"
#include "platform/render/draw_list.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/light.h"
#include "platform/render/post_effect_stack.h"
#include "platform/render/post_process.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_result.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_target.h"
#include "platform/render/shadow_map.h"
#include "platform/render/shadow_reach.h"
#include "platform/render/surface_programs.h"
#include "platform/render/texture.h"

namespace kelvaro::render {

// A rectangle of pixels, from the top-left corner of the picture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class SceneRenderer {
public:
    static RenderResult<std::unique_ptr<SceneRenderer>> Create(const RendererSettings& settings = {});
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    RendererSettings& settings() { return settings_; }
    const GpuLimits& limits() const { return resources_.limits(); }

    // Draws the frame; the picture stays until the next call.
    RenderStatus Render(const Scene& scene, const Camera& camera, int width, int height);

    // Copies `source` of the last picture into `image` (8-bit RGBA, rows top to bottom) at (destX, destY).
    // The image keeps its size; the caller bumps its revision when it is shown again.
    RenderStatus ReadPixels(const PixelRect& source, Texture& image, int destX, int destY) const;
    // The whole last picture as a new image.
    RenderResult<Texture> ReadFrame() const;
    // The framebuffer holding the last picture (8-bit RGBA), to draw the interface over it or to copy it to
    // a window; valid until the next Render.
    // Runs `draw` with the last rendered picture as its target, so that what it draws (the interface) lies
    // on top; the window's framebuffer is bound again afterwards.
    void DrawOver(const std::function<void()>& draw) const;
    // Copies the last rendered picture onto `framebuffer` (0: a window's own), scaled to width × height.
    void PresentTo(GLuint framebuffer, int width, int height) const;

private:
    SceneRenderer(const RendererSettings& settings, const GpuLimits& limits);

    // A shadow caster as the map was drawn with it.
    struct CasterRecord {
        const Renderer* renderer = nullptr;
        std::uint64_t placement = 0;  // the fingerprint of its pose and materials
        Bounds bounds;
    };

    struct FrameLighting {
        const Light* light = nullptr;
        bool shadows = false;  // the shadow map holds this frame's casters
        ShadowProjection shadow;
    };

    // Deforms this frame's drawable renderers into the first preparedCount_ entries of prepared_.
    void PrepareRenderers(const RenderRegistry* registry);
    std::span<const PreparedRenderer> prepared() const { return {prepared_.data(), preparedCount_}; }
    static const PostProcessProfile* FindProfile(const Camera& camera);
    // Draws again the part of the shadow map that its casters' changes reach (all of it when the light, the
    // fit or the set of casters changed).
    RenderResult<FrameLighting> DrawShadowMap(const Light* light);
    ShadowMapRegion WholeMap() const;
    // The texels `box` covers as `shadow` sees it, with a texel of margin.
    ShadowMapRegion MapRegionOf(const Bounds& box, const ShadowProjection& shadow) const;
    // The texels the changed casters covered before and cover now; none when nothing changed.
    std::optional<ShadowMapRegion> ChangedRegion(const ShadowProjection& shadow) const;
    // thinOutlines: outlines narrower than a pixel are widened to one and faded (pictures of one sample).
    void SetFrameUniforms(const Camera& camera, const FrameLighting& lighting, int width, int height,
                          bool thinOutlines) const;
    void DrawSurfaces(const Camera& camera, const FrameLighting& lighting, bool thinOutlines);
    void DrawSurface(const DrawItem& item, const FrameLighting& lighting);
    // A toon surface's outline, if it has one.
    void DrawOutline(const DrawItem& item, const FrameLighting& lighting, bool thinOutlines);
    void UseSurfaceProgram(const SurfaceProgram& surface, const PreparedRenderer& p,
                           const FrameLighting& lighting) const;

    RendererSettings settings_;
    GpuResources resources_;
    SurfacePrograms programs_;
    std::unique_ptr<PostEffectStack> postEffects_;
    DeformStage deformStage_;
    ShadowMap shadowMap_;
    ShadowReach shadowReach_;
    std::optional<std::uint64_t>
        shadowMapSetUp_;                       // the fingerprint of the light and map the map was drawn for
    Bounds shadowFit_;                         // the box the map is fitted around
    std::vector<CasterRecord> mapCasters_;     // the casters the map holds
    std::vector<CasterRecord> casterRecords_;  // this frame's, as they are gathered
    SceneTarget sceneTarget_;
    RenderTarget output_;
    std::vector<PreparedRenderer> prepared_;
    size_t preparedCount_ = 0;
    std::vector<DrawItem> drawItems_;
};

}  // namespace kelvaro::render
