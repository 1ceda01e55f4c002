#include "platform/render/post_effect_stack.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/material_parameters.h"
#include "platform/render/shader_sources.h"

namespace kelvaro::render {
namespace {

// These units are written into the programs by BuildPass and used again when textures are bound,
// so both sides must keep to the same constants.
constexpr int kSourceUnit = 0;
constexpr int kSecondUnit = 1;  // depth for depth of field, the glow for the composite
constexpr int kLutUnit = 2;
// Bounds the halving chain: a picture 1080 pixels on its short side just reaches eight levels, and
// a larger one stops there with a bigger last level.
constexpr int kMaxBloomLevels = 8;
constexpr float kFilmHeight = 0.024f;    // metres: a 35 mm frame
constexpr float kMaxCocRadius = 0.015f;  // of the picture height

RenderResult<ShaderProgram> BuildPass(const char* name, GlslDialect dialect, const char* fragment,
                                      const char* more = nullptr, std::vector<std::string> defines = {}) {
    ShaderSources sources;
    sources.vertex = {shaders::kFullscreenVert};
    sources.fragment = {fragment};
    if (more != nullptr) sources.fragment.emplace_back(more);
    sources.defines = std::move(defines);
    auto program = ShaderProgram::Build(name, dialect, sources);
    if (program) {
        program.value().SetSamplerUnit("uSource", kSourceUnit);
        program.value().SetSamplerUnit("uDepth", kSecondUnit);
        program.value().SetSamplerUnit("uBloom", kSecondUnit);
        program.value().SetSamplerUnit("uLut", kLutUnit);
    }
    return program;
}

// Leaves `unit` active, so a later bare glBindTexture would replace the texture bound here.
void BindTexture(int unit, GLenum target, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
}

}  // namespace

RenderResult<std::unique_ptr<PostEffectStack>> PostEffectStack::Build(GlslDialect dialect) {
    std::unique_ptr<PostEffectStack> stack(new PostEffectStack(dialect));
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
    };
    for (const Recipe& recipe : recipes) {
        KELVARO_TRY(*recipe.target, BuildPass(recipe.name, dialect, recipe.fragment));
    }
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
    // The composite a frame without effects uses is there from the start.
    KELVARO_TRY_VOID(stack->Composite(0, CompositePixels::All));
    stack->emptyVertexArray_ = NewGlVertexArray();
    return stack;
}

RenderResult<const PostEffectStack::CompositePass*> PostEffectStack::Composite(unsigned effects,
                                                                               CompositePixels pixels) {
    std::unique_ptr<CompositePass>& built = composites_[static_cast<unsigned>(pixels) * 8 + effects];
    if (built) return built.get();
    std::vector<std::string> defines;
    if (effects & kBloom) defines.emplace_back("BLOOM");
    if (effects & kVignette) defines.emplace_back("VIGNETTE");
    if (effects & kGrading) defines.emplace_back("GRADING");
    if (pixels == CompositePixels::Flat) defines.emplace_back("EDGE_FLAT_PIXELS");
    if (pixels == CompositePixels::Edges) defines.emplace_back("EDGE_PIXELS");
    const bool filtered = pixels != CompositePixels::All;
    auto pass = std::make_unique<CompositePass>();
    KELVARO_TRY(pass->program, BuildPass(filtered ? "edge-filtered composite" : "composite", dialect_,
                                         shaders::kCompositeFrag,
                                         filtered ? shaders::kEdgeFilterGlsl : nullptr, std::move(defines)));
    const ShaderProgram& p = pass->program;
    pass->bloomIntensity = p.Uniform("uBloomIntensity");
    pass->vignetteIntensity = p.Uniform("uVignetteIntensity");
    pass->vignetteSmoothness = p.Uniform("uVignetteSmoothness");
    pass->vignetteColor = p.Uniform("uVignetteColor");
    pass->lutSize = p.Uniform("uLutSize");
    pass->lutContribution = p.Uniform("uLutContribution");
    built = std::move(pass);
    return built.get();
}

// Draws one triangle with no vertex buffer, so the vertex shader has to derive its corners from
// the vertex index. Target, program, textures and uniforms must be set beforehand.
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

    const bool vignette =
        profile != nullptr && profile->vignette.active && profile->vignette.intensity > 0.0f;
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
    const unsigned effects = (bloomIntensity > 0.0f ? kBloom : 0u) | (vignette ? kVignette : 0u) |
                             (lut != nullptr ? kGrading : 0u);

    output.Bind();
    BindTexture(kSourceUnit, GL_TEXTURE_2D, source);
    BindTexture(kSecondUnit, GL_TEXTURE_2D, bloomIntensity > 0.0f ? bloomLevels_.front().color() : 0);
    BindTexture(kLutUnit, GL_TEXTURE_3D, lut != nullptr ? lut->texture.id() : 0);
    const auto draw = [&](CompositePixels pixels) -> RenderStatus {
        KELVARO_TRY(const CompositePass* c, Composite(effects, pixels));
        c->program.Use();
        glUniform1f(c->bloomIntensity, bloomIntensity);
        if (vignette) {
            glUniform1f(c->vignetteIntensity, profile->vignette.intensity);
            glUniform1f(c->vignetteSmoothness, profile->vignette.smoothness);
            const glm::vec4 color = SrgbToLinear(profile->vignette.color.ToVec4());
            glUniform3f(c->vignetteColor, color.r, color.g, color.b);
        }
        if (lut != nullptr) {
            glUniform1f(c->lutSize, float(lut->lutSize));
            glUniform1f(c->lutContribution, contribution);
        }
        DrawFullScreen();
        return {};
    };
    if (!edgeFilter) return draw(CompositePixels::All);
    // The flat pixels' pass writes its full-screen triangle's depth where it draws; the edges' pass draws
    // only where the cleared depth is left, and the depth test drops the other pixels before shading.
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    KELVARO_TRY_VOID(draw(CompositePixels::Flat));
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LESS);
    const RenderStatus edges = draw(CompositePixels::Edges);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    return edges;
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
