#include "platform/render/post_effect_stack.h"

#include <algorithm>

#include "platform/render/material_parameters.h"
#include "platform/render/shader_sources.h"

namespace kelvaro::render {
namespace {

constexpr int kSourceUnit = 0;
constexpr int kSecondUnit = 1;  // depth for depth of field, the glow for the composite
constexpr int kLutUnit = 2;
constexpr int kMaxBloomLevels = 8;
constexpr float kFilmHeight = 0.024f;    // metres: a 35 mm frame
constexpr float kMaxCocRadius = 0.015f;  // of the picture height

RenderResult<ShaderProgram> BuildPass(const char* name, GlslDialect dialect, const char* fragment,
                                      const char* more = nullptr, const char* define = nullptr) {
    ShaderSources sources;
    sources.vertex = {shaders::kFullscreenVert};
    sources.fragment = {fragment};
    if (more != nullptr) sources.fragment.emplace_back(more);
    if (define != nullptr) sources.defines.emplace_back(define);
    auto program = ShaderProgram::Build(name, dialect, sources);
    if (program) {
        program.value().SetSamplerUnit("uSource", kSourceUnit);
        program.value().SetSamplerUnit("uDepth", kSecondUnit);
        program.value().SetSamplerUnit("uBloom", kSecondUnit);
        program.value().SetSamplerUnit("uLut", kLutUnit);
    }
    return program;
}

void BindTexture(int unit, GLenum target, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
}

}  // namespace

RenderResult<std::unique_ptr<PostEffectStack>> PostEffectStack::Build(GlslDialect dialect) {
    std::unique_ptr<PostEffectStack> stack(new PostEffectStack());
    struct Recipe {
        ShaderProgram* target;
        const char* name;
        const char* fragment;
    };
    const Recipe recipes[] = {
        {&stack->depthOfField_.program, "depth of field", shaders::kDepthOfFieldFrag},
        {&stack->bloom_.prefilter, "bloom prefilter", shaders::kBloomPrefilterFrag},
        {&stack->bloom_.downsample, "bloom downsample", shaders::kBloomDownsampleFrag},
        {&stack->bloom_.upsample, "bloom upsample", shaders::kBloomUpsampleFrag},
        {&stack->composite_.program, "composite", shaders::kCompositeFrag},
    };
    for (const Recipe& recipe : recipes) {
        KELVARO_TRY(*recipe.target, BuildPass(recipe.name, dialect, recipe.fragment));
    }
    KELVARO_TRY(stack->filteredComposite_.program,
                BuildPass("edge-filtered composite", dialect, shaders::kCompositeFrag,
                          shaders::kEdgeFilterGlsl, "EDGE_FILTER"));
    DepthOfFieldPass& dof = stack->depthOfField_;
    dof.nearPlane = dof.program.Uniform("uNear");
    dof.farPlane = dof.program.Uniform("uFar");
    dof.focusDistance = dof.program.Uniform("uFocusDistance");
    dof.cocScale = dof.program.Uniform("uCocScale");
    dof.maxCoc = dof.program.Uniform("uMaxCoc");
    dof.aspect = dof.program.Uniform("uAspect");
    BloomPasses& bloom = stack->bloom_;
    bloom.prefilterTexel = bloom.prefilter.Uniform("uTexelSize");
    bloom.threshold = bloom.prefilter.Uniform("uThreshold");
    bloom.knee = bloom.prefilter.Uniform("uKnee");
    bloom.downsampleTexel = bloom.downsample.Uniform("uTexelSize");
    bloom.upsampleTexel = bloom.upsample.Uniform("uTexelSize");
    for (CompositePass* composite : {&stack->composite_, &stack->filteredComposite_}) {
        composite->bloomIntensity = composite->program.Uniform("uBloomIntensity");
        composite->vignetteIntensity = composite->program.Uniform("uVignetteIntensity");
        composite->vignetteSmoothness = composite->program.Uniform("uVignetteSmoothness");
        composite->vignetteColor = composite->program.Uniform("uVignetteColor");
        composite->lutSize = composite->program.Uniform("uLutSize");
        composite->lutContribution = composite->program.Uniform("uLutContribution");
    }
    stack->emptyVertexArray_ = NewGlVertexArray();
    return stack;
}

void PostEffectStack::DrawFullScreen() const {
    glBindVertexArray(emptyVertexArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

RenderStatus PostEffectStack::Run(const PostProcessProfile* profile, const RenderTarget& scene,
                                  DepthRange depthRange, GLenum workFormat, bool edgeFilter,
                                  GpuResources& resources, RenderTarget& output) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);

    GLuint source = scene.color();
    if (profile != nullptr && profile->depthOfField.active) {
        KELVARO_TRY_VOID(RunDepthOfField(profile->depthOfField, scene, depthRange, workFormat));
        source = focused_.color();
    }
    float bloomIntensity = 0.0f;
    if (profile != nullptr && profile->bloom.active && profile->bloom.intensity > 0.0f) {
        KELVARO_TRY_VOID(RunBloom(profile->bloom, source, scene.width(), scene.height(), workFormat));
        bloomIntensity = profile->bloom.intensity;
    }

    const CompositePass& c = edgeFilter ? filteredComposite_ : composite_;
    output.Bind();
    c.program.Use();
    BindTexture(kSourceUnit, GL_TEXTURE_2D, source);
    BindTexture(kSecondUnit, GL_TEXTURE_2D, bloomIntensity > 0.0f ? bloomLevels_.front().color() : 0);
    glUniform1f(c.bloomIntensity, bloomIntensity);

    const bool vignette = profile != nullptr && profile->vignette.active;
    glUniform1f(c.vignetteIntensity, vignette ? std::max(profile->vignette.intensity, 0.0f) : 0.0f);
    if (vignette) {
        glUniform1f(c.vignetteSmoothness, profile->vignette.smoothness);
        const glm::vec4 color = SrgbToLinear(profile->vignette.color.ToVec4());
        glUniform3f(c.vignetteColor, color.r, color.g, color.b);
    }

    const GpuTexture* lut = nullptr;
    float contribution = 1.0f;
    if (profile != nullptr && profile->colorGrading.active) {
        const ColorGradingSettings& grading = profile->colorGrading;
        if (grading.mode == GradingMode::External) {
            lut = resources.Lut(grading.externalLut);
        } else {
            lut = resources.Lut(grading.lowDefinitionRangeLut);
            contribution = std::clamp(grading.lowDefinitionRangeContribution, 0.0f, 1.0f);
        }
    }
    BindTexture(kLutUnit, GL_TEXTURE_3D, lut != nullptr ? lut->texture.id() : 0);
    glUniform1f(c.lutSize, lut != nullptr ? float(lut->lutSize) : 0.0f);
    glUniform1f(c.lutContribution, contribution);
    DrawFullScreen();
    return {};
}

RenderStatus PostEffectStack::RunDepthOfField(const DepthOfFieldSettings& settings, const RenderTarget& scene,
                                              DepthRange depthRange, GLenum workFormat) {
    KELVARO_TRY_VOID(focused_.Allocate(scene.width(), scene.height(), workFormat, false));
    // Thin-lens circle of confusion, as a fraction of the film height, for a point far behind the focus.
    const float focal = std::max(settings.focalLength, 1.0f) / 1000.0f;
    const float focus = std::max(settings.focusDistance, focal + 0.001f);
    const float aperture = std::max(settings.aperture, 0.05f);
    const float cocDiameter = focal * focal / (aperture * (focus - focal) * kFilmHeight);

    const DepthOfFieldPass& d = depthOfField_;
    focused_.Bind();
    d.program.Use();
    BindTexture(kSourceUnit, GL_TEXTURE_2D, scene.color());
    BindTexture(kSecondUnit, GL_TEXTURE_2D, scene.depth());
    glUniform1f(d.nearPlane, depthRange.nearPlane);
    glUniform1f(d.farPlane, depthRange.farPlane);
    glUniform1f(d.focusDistance, focus);
    glUniform1f(d.cocScale, 0.5f * cocDiameter);
    glUniform1f(d.maxCoc, kMaxCocRadius);
    glUniform1f(d.aspect, float(scene.height()) / float(scene.width()));
    DrawFullScreen();
    return {};
}

RenderStatus PostEffectStack::RunBloom(const BloomSettings& settings, GLuint source, int width, int height,
                                       GLenum workFormat) {
    // Levels of half, quarter, ... size, down to a few pixels.
    size_t levels = 0;
    for (int w = width / 2, h = height / 2; levels < kMaxBloomLevels && std::min(w, h) >= 4; w /= 2, h /= 2) {
        if (bloomLevels_.size() <= levels) bloomLevels_.emplace_back();
        KELVARO_TRY_VOID(bloomLevels_[levels].Allocate(w, h, workFormat, false));
        ++levels;
    }
    if (levels == 0) return {};

    const BloomPasses& b = bloom_;
    const float threshold = SrgbToLinear(glm::vec4(std::max(settings.threshold, 0.0f))).r;
    bloomLevels_[0].Bind();
    b.prefilter.Use();
    BindTexture(kSourceUnit, GL_TEXTURE_2D, source);
    glUniform2f(b.prefilterTexel, 1.0f / float(width), 1.0f / float(height));
    glUniform1f(b.threshold, threshold);
    glUniform1f(b.knee, threshold * std::clamp(settings.softKnee, 0.0f, 1.0f) + 1e-5f);
    DrawFullScreen();

    b.downsample.Use();
    for (size_t i = 1; i < levels; ++i) {
        const RenderTarget& from = bloomLevels_[i - 1];
        bloomLevels_[i].Bind();
        BindTexture(kSourceUnit, GL_TEXTURE_2D, from.color());
        glUniform2f(b.downsampleTexel, 1.0f / float(from.width()), 1.0f / float(from.height()));
        DrawFullScreen();
    }

    // Back up the chain, each level adding the enlarged smaller one onto itself.
    b.upsample.Use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    for (size_t i = levels - 1; i > 0; --i) {
        const RenderTarget& from = bloomLevels_[i];
        bloomLevels_[i - 1].Bind();
        BindTexture(kSourceUnit, GL_TEXTURE_2D, from.color());
        glUniform2f(b.upsampleTexel, 1.0f / float(from.width()), 1.0f / float(from.height()));
        DrawFullScreen();
    }
    glDisable(GL_BLEND);
    return {};
}

}  // namespace kelvaro::render
