// The passes after the scene: depth of field, bloom, and the composite that adds the glow, darkens the
// corners, turns the premultiplied linear colour into straight sRGB and grades it through a lookup table.
//
// The composite always runs (it makes the picture); the other passes run only for an active effect of the
// profile, and none of them runs without a profile (a disabled post-process layer). The composite has a
// program for each set of effects in use, built the first time that set is. The edge filter, when the
// renderer's settings ask for it, splits the composite in two: one draws the flat pixels and marks the
// others in the output's depth, the second blends only those (the output needs a depth buffer for it).
#pragma once

#include <array>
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

    // scene: premultiplied linear colour with depth. output: RGBA8, the size of the scene, with depth when
    // edgeFilter is set.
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
    // The composite's effects, as bits of a program's key, and the pixels it draws.
    enum CompositeEffect : unsigned { kBloom = 1, kVignette = 2, kGrading = 4 };
    enum class CompositePixels : unsigned { All, Flat, Edges };
    static constexpr size_t kCompositeVariants = 8 * 3;

    explicit PostEffectStack(GlslDialect dialect) : dialect_(dialect) {}
    // The composite program with these effects for these pixels, built on first use.
    RenderResult<const CompositePass*> Composite(unsigned effects, CompositePixels pixels);
    RenderStatus RunDepthOfField(const DepthOfFieldSettings& settings, const RenderTarget& scene,
                                 DepthRange depthRange, GLenum workFormat);
    RenderStatus RunBloom(const BloomSettings& settings, GLuint source, int width, int height,
                          GLenum workFormat);
    void DrawFullScreen() const;

    DepthOfFieldPass depthOfField_;
    BloomPasses bloom_;
    GlslDialect dialect_;
    std::array<std::unique_ptr<CompositePass>, kCompositeVariants> composites_;
    GlVertexArray emptyVertexArray_;
    RenderTarget focused_;
    std::vector<RenderTarget> bloomLevels_;
};

}  // namespace kelvaro::render
