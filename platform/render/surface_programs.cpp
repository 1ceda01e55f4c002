#include "platform/render/surface_programs.h"

#include <string>

#include "platform/render/shader_sources.h"
#include "platform/render/shadow_reach.h"

namespace kelvaro::render {
namespace {

RenderResult<SurfaceProgram> BuildSurface(const char* name, GlslDialect dialect, const char* fragment,
                                          std::vector<std::string> defines) {
    ShaderSources sources;
    sources.vertex = {shaders::kCommonGlsl, shaders::kDeformGlsl, shaders::kSurfaceVert};
    sources.fragment = {shaders::kCommonGlsl, shaders::kLightingGlsl, fragment};
    sources.defines = std::move(defines);
    sources.defines.push_back("SHADOW_TILE " + std::to_string(kShadowTileTexels));
    KELVARO_TRY(ShaderProgram program, ShaderProgram::Build(name, dialect, sources));
    const ShaderProgram& p = program;
    p.SetSamplerUnit("uMorphTargets", kMorphTargetsUnit);
    p.SetSamplerUnit("uJointMatrices", kJointMatricesUnit);
    p.SetSamplerUnit("uShadowMap", kShadowMapUnit);
    p.SetSamplerUnit("uShadowDepth", kShadowDepthUnit);
    p.SetSamplerUnit("uShadowReach", kShadowReachUnit);
    p.SetSamplerUnit("uMainTex", kMainTexUnit);
    p.SetSamplerUnit("uShadeTexture", kShadeTextureUnit);
    p.SetSamplerUnit("uShadingGradeTexture", kShadingGradeTextureUnit);
    p.SetSamplerUnit("uReceiveShadowTexture", kReceiveShadowTextureUnit);
    p.SetSamplerUnit("uRimTexture", kRimTextureUnit);
    p.SetSamplerUnit("uSphereAdd", kSphereAddUnit);
    p.SetSamplerUnit("uEmissionMap", kEmissionMapUnit);
    p.SetSamplerUnit("uOutlineWidthTexture", kOutlineWidthTextureUnit);
    p.SetSamplerUnit("uMetallicGlossMap", kMetallicGlossMapUnit);
    p.SetSamplerUnit("uBumpMap", kBumpMapUnit);
    p.SetSamplerUnit("uOcclusionMap", kOcclusionMapUnit);
    SurfaceProgram surface;
    surface.uniforms = SurfaceUniforms::Find(p);
    surface.program = std::move(program);
    return surface;
}

}  // namespace

SurfaceUniforms SurfaceUniforms::Find(const ShaderProgram& p) {
    SurfaceUniforms u{};
    u.model = p.Uniform("uModel");
    u.normalMatrix = p.Uniform("uNormalMatrix");
    u.viewProjection = p.Uniform("uViewProjection");
    u.view = p.Uniform("uView");
    u.projection = p.Uniform("uProjection");
    u.aspect = p.Uniform("uAspect");
    u.morphVertexCount = p.Uniform("uMorphVertexCount");
    u.activeMorphCount = p.Uniform("uActiveMorphCount");
    u.morphIndex = p.Uniform("uMorphIndex");
    u.morphWeight = p.Uniform("uMorphWeight");
    u.skinned = p.Uniform("uSkinned");
    u.lightDirection = p.Uniform("uLightDirection");
    u.lightColor = p.Uniform("uLightColor");
    u.ambientSky = p.Uniform("uAmbientSky");
    u.ambientGround = p.Uniform("uAmbientGround");
    u.cameraPosition = p.Uniform("uCameraPosition");
    u.cameraUp = p.Uniform("uCameraUp");
    u.shadowMatrix = p.Uniform("uShadowMatrix");
    u.shadowStrength = p.Uniform("uShadowStrength");
    u.shadowDepthRange = p.Uniform("uShadowDepthRange");
    u.shadowSoftness = p.Uniform("uShadowSoftness");
    u.shadowSearchRadius = p.Uniform("uShadowSearchRadius");
    u.shadowMinRadius = p.Uniform("uShadowMinRadius");
    u.shadowNormalOffset = p.Uniform("uShadowNormalOffset");
    u.color = p.Uniform("uColor");
    u.shadeColor = p.Uniform("uShadeColor");
    u.mainTexST = p.Uniform("uMainTexST");
    u.blendMode = p.Uniform("uBlendMode");
    u.cutoff = p.Uniform("uCutoff");
    u.shadeShift = p.Uniform("uShadeShift");
    u.shadeToony = p.Uniform("uShadeToony");
    u.shadingGradeRate = p.Uniform("uShadingGradeRate");
    u.receiveShadowRate = p.Uniform("uReceiveShadowRate");
    u.lightColorAttenuation = p.Uniform("uLightColorAttenuation");
    u.indirectLightIntensity = p.Uniform("uIndirectLightIntensity");
    u.rimColor = p.Uniform("uRimColor");
    u.rimFresnelPower = p.Uniform("uRimFresnelPower");
    u.rimLift = p.Uniform("uRimLift");
    u.rimLightingMix = p.Uniform("uRimLightingMix");
    u.emissionColor = p.Uniform("uEmissionColor");
    u.uvTransform = p.Uniform("uUvTransform");
    u.uvSet = p.Uniform("uUvSet");
    u.metallic = p.Uniform("uMetallic");
    u.roughness = p.Uniform("uRoughness");
    u.hasNormalMap = p.Uniform("uHasNormalMap");
    u.normalScale = p.Uniform("uNormalScale");
    u.occlusionStrength = p.Uniform("uOcclusionStrength");
    u.outlineWidthMode = p.Uniform("uOutlineWidthMode");
    u.outlineWidth = p.Uniform("uOutlineWidth");
    u.outlineScaledMaxDistance = p.Uniform("uOutlineScaledMaxDistance");
    u.outlineColor = p.Uniform("uOutlineColor");
    u.outlineColorMode = p.Uniform("uOutlineColorMode");
    u.outlineLightingMix = p.Uniform("uOutlineLightingMix");
    u.viewportSize = p.Uniform("uViewportSize");
    u.outlineMinimumPixels = p.Uniform("uOutlineMinimumPixels");
    return u;
}

RenderResult<SurfacePrograms> SurfacePrograms::Build(GlslDialect dialect, ShadowFilter shadowFilter) {
    SurfacePrograms programs;
    struct Recipe {
        SurfaceProgram* target;
        const char* name;
        const char* fragment;
        std::vector<std::string> defines;
    };
    const Recipe recipes[] = {
        {&programs.mtoon, "MToon", shaders::kMtoonFrag, {}},
        {&programs.mtoonOutline, "MToon outline", shaders::kMtoonFrag, {"MTOON_OUTLINE"}},
        {&programs.standard, "Standard", shaders::kStandardFrag, {"STANDARD_SURFACE"}},
        {&programs.unlit, "Unlit", shaders::kStandardFrag, {"STANDARD_SURFACE", "UNLIT"}},
        {&programs.shadowFloor, "shadow floor", shaders::kShadowFloorFrag, {}},
        {&programs.shadowCaster, "shadow caster", shaders::kShadowCasterFrag, {}},
        {&programs.opaqueShadowCaster, "opaque shadow caster", shaders::kShadowCasterFrag, {"OPAQUE_CASTER"}},
    };
    for (const Recipe& recipe : recipes) {
        std::vector<std::string> defines = recipe.defines;
        if (shadowFilter == ShadowFilter::Full) defines.emplace_back("SHADOW_FILTER_FULL");
        KELVARO_TRY(*recipe.target, BuildSurface(recipe.name, dialect, recipe.fragment, std::move(defines)));
    }
    programs.shadowFilter = shadowFilter;
    return programs;
}

}  // namespace kelvaro::render
