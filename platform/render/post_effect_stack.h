// The passes after the scene: depth of field, bloom, and the composite that adds the glow, darkens the
// corners, turns the premultiplied linear colour into straight sRGB and grades it through a lookup table.
//
// The composite always runs (it makes the picture); the other passes run only for an active effect of the
// profile, and none of them runs without a profile (a disabled post-process layer). The edge filter, when
// the renderer's settings ask for it, smooths the jagged edges within the composite (no pass of its own).
#pragma once

#include <memory>
#include <vector>

#include "platform/render/gl_handle.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/post_process.h"
#include "platform/render/render_target.h"
#include "platform/render/shader_program.h"

namespace kelvaro::render {

// What the depth of field needs to know of the camera.
struct DepthRange {
    float nearPlane = 0.1f;
    float farPlane = 100.0f;
};

class PostEffectStack {
public:
    static RenderResult<std::unique_ptr<PostEffectStack>> Build(GlslDialect dialect);

    // scene: premultiplied linear colour with depth. output: RGBA8, the size of the scene.
    RenderStatus Run(const PostProcessProfile* profile, const RenderTarget& scene, DepthRange depthRange,
                     GLenum workFormat, bool edgeFilter, GpuResources& resources, RenderTarget& output);

private:
    struct DepthOfFieldPass {
        ShaderProgram program;
        GLint nearPlane, farPlane, focusDistance, cocScale, maxCoc, aspect;
    };
    struct BloomPasses {
        ShaderProgram prefilter, downsample, upsample;
        GLint prefilterTexel, threshold, knee, downsampleTexel, upsampleTexel;
    };
    struct CompositePass {
        ShaderProgram program;
        GLint bloomIntensity, vignetteIntensity, vignetteSmoothness, vignetteColor, lutSize, lutContribution;
    };

    PostEffectStack() = default;
    RenderStatus RunDepthOfField(const DepthOfFieldSettings& settings, const RenderTarget& scene,
                                 DepthRange depthRange, GLenum workFormat);
    RenderStatus RunBloom(const BloomSettings& settings, GLuint source, int width, int height,
                          GLenum workFormat);
    void DrawFullScreen() const;

    DepthOfFieldPass depthOfField_;
    BloomPasses bloom_;
    CompositePass composite_;
    CompositePass filteredComposite_;  // with the edge filter
    GlVertexArray emptyVertexArray_;
    RenderTarget focused_;
    std::vector<RenderTarget> bloomLevels_;
};

}  // namespace kelvaro::render
