// The shader programs that draw meshes (toon, toon outline, standard, unlit, shadow floor, shadow-map
// casters) and the uniform locations they share.
//
// Every surface program is built from the same vertex shader (shaders/surface.vert with deform.glsl), so
// they share one set of uniform names; a program that lacks a uniform has location -1, which GL ignores when
// it is set. Each sampler sits on a fixed texture unit (TextureUnit), set once when the program is built.
#pragma once

#include "platform/render/render_result.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader_program.h"

namespace kelvaro::render {

enum TextureUnit : int {
    kMorphTargetsUnit = 0,
    kJointMatricesUnit,
    kShadowMapUnit,
    kMainTexUnit,
    kShadeTextureUnit,
    kShadingGradeTextureUnit,
    kReceiveShadowTextureUnit,
    kRimTextureUnit,
    kSphereAddUnit,
    kEmissionMapUnit,
    kOutlineWidthTextureUnit,
    kShadowDepthUnit,
    kMetallicGlossMapUnit,
    kBumpMapUnit,
    kOcclusionMapUnit,
    kShadowReachUnit,
};

// Must match MAX_ACTIVE_MORPHS in shaders/deform.glsl.
inline constexpr int kMaxActiveMorphs = 32;

struct SurfaceUniforms {
    // placement
    GLint model, normalMatrix, viewProjection, view, projection, aspect;
    // deformation
    GLint morphVertexCount, activeMorphCount, morphIndex, morphWeight, skinned;
    // light, camera and shadow
    GLint lightDirection, lightColor, ambientSky, ambientGround, cameraPosition, cameraUp;
    GLint shadowMatrix, shadowStrength, shadowDepthRange, shadowSoftness, shadowSearchRadius, shadowMinRadius;
    GLint shadowNormalOffset;
    // material
    GLint color, shadeColor, mainTexST, blendMode, cutoff, shadeShift, shadeToony, shadingGradeRate;
    GLint receiveShadowRate, lightColorAttenuation, indirectLightIntensity, rimColor, rimFresnelPower,
        rimLift;
    GLint rimLightingMix, emissionColor;
    GLint uvTransform, uvSet, metallic, roughness, hasNormalMap, normalScale, occlusionStrength;
    // outline
    GLint outlineWidthMode, outlineWidth, outlineScaledMaxDistance, outlineColor, outlineColorMode;
    GLint outlineLightingMix, viewportSize, outlineMinimumPixels;

    static SurfaceUniforms Find(const ShaderProgram& program);
};

struct SurfaceProgram {
    ShaderProgram program;
    SurfaceUniforms uniforms{};
};

struct SurfacePrograms {
    SurfaceProgram mtoon;
    SurfaceProgram mtoonOutline;
    SurfaceProgram standard;
    SurfaceProgram unlit;
    SurfaceProgram shadowFloor;
    SurfaceProgram shadowCaster;
    SurfaceProgram opaqueShadowCaster;               // without the alpha test, for opaque surfaces
    ShadowFilter shadowFilter = ShadowFilter::Fast;  // the shadow lookup the lit programs were built with

    static RenderResult<SurfacePrograms> Build(GlslDialect dialect, ShadowFilter shadowFilter);

    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const SurfaceProgram* p :
             {&mtoon, &mtoonOutline, &standard, &unlit, &shadowFloor, &shadowCaster, &opaqueShadowCaster}) {
            visit(*p);
        }
    }
};

}  // namespace kelvaro::render
