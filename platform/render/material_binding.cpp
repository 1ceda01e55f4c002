#include "platform/render/material_binding.h"

#include <glm/gtc/type_ptr.hpp>

namespace kelvaro::render {
namespace {

// See-through surfaces cast the shadow of their more solid half.
constexpr float kTransparentShadowCutoff = 0.5f;

// glBindTexture acts on the active unit, so the unit is selected first; it remains active
// afterwards.
void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// The overload must match the uniform's type, vec4 here and vec3 below, or GL rejects the call. A
// location of -1 is silently ignored, so a program may lack some of these uniforms.
void SetColor(GLint location, const glm::vec4& color) {
    glUniform4fv(location, 1, glm::value_ptr(color));
}
void SetColor(GLint location, const glm::vec3& color) {
    glUniform3fv(location, 1, glm::value_ptr(color));
}

}  // namespace

void ApplyBlendAndCull(BlendMode blendMode, CullMode cullMode, bool mirrored) {
    const bool seeThrough =
        blendMode == BlendMode::Transparent || blendMode == BlendMode::TransparentWithZWrite;
    if (seeThrough) {
        glEnable(GL_BLEND);
        // The source factor is one, so the shader must output colour already multiplied by alpha.
        // White at alpha 0.25 is output as 0.25 and over a background of 0.4 gives 0.25 + 0.75 *
        // 0.4 = 0.55.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // Only plain Transparent stops depth writes. The mask also governs glClear, so it has to be on
    // again before the depth buffer is cleared.
    glDepthMask(blendMode == BlendMode::Transparent ? GL_FALSE : GL_TRUE);
    // Set before the early return below, because winding still decides gl_FrontFacing when culling
    // is off.
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    if (cullMode == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cullMode == CullMode::Front ? GL_FRONT : GL_BACK);
}

void BindMToon(const SurfaceUniforms& u, const MToonParameters& p, const Material& m,
               GpuResources& resources) {
    SetColor(u.color, p.color);
    SetColor(u.shadeColor, p.shadeColor);
    SetColor(u.mainTexST, p.mainTexST);
    glUniform1i(u.blendMode, static_cast<int>(p.blendMode));
    glUniform1f(u.cutoff, p.cutoff);
    glUniform1f(u.shadeShift, p.shadeShift);
    glUniform1f(u.shadeToony, p.shadeToony);
    glUniform1f(u.shadingGradeRate, p.shadingGradeRate);
    glUniform1f(u.receiveShadowRate, p.receiveShadowRate);
    glUniform1f(u.lightColorAttenuation, p.lightColorAttenuation);
    glUniform1f(u.indirectLightIntensity, p.indirectLightIntensity);
    SetColor(u.rimColor, p.rimColor);
    glUniform1f(u.rimFresnelPower, p.rimFresnelPower);
    glUniform1f(u.rimLift, p.rimLift);
    glUniform1f(u.rimLightingMix, p.rimLightingMix);
    SetColor(u.emissionColor, p.emissionColor);

    const GLuint white = resources.white();
    // Resolved once and kept, as it is also the fallback for the shade texture. A material that
    // names neither gets white on both units.
    const GLuint main = resources.Texture(m.GetTexture("_MainTex"), white);
    BindTexture(kMainTexUnit, main);
    BindTexture(kShadeTextureUnit, resources.Texture(m.GetTexture("_ShadeTexture"), main));
    BindTexture(kShadingGradeTextureUnit, resources.Texture(m.GetTexture("_ShadingGradeTexture"), white));
    BindTexture(kReceiveShadowTextureUnit, resources.Texture(m.GetTexture("_ReceiveShadowTexture"), white));
    BindTexture(kRimTextureUnit, resources.Texture(m.GetTexture("_RimTexture"), white));
    BindTexture(kSphereAddUnit, resources.Texture(m.GetTexture("_SphereAdd"), resources.black()));
    BindTexture(kEmissionMapUnit, resources.Texture(m.GetTexture("_EmissionMap"), white));
    BindTexture(kOutlineWidthTextureUnit, resources.Texture(m.GetTexture("_OutlineWidthTexture"), white));
}

// Sends only the outline's own values. The outline width texture is bound by BindMToon, along with
// the colours and cutoff. The default width of 0.5 is sent as 0.005, which is 5 mm in world mode.
void BindMToonOutline(const SurfaceUniforms& u, const MToonParameters& p) {
    glUniform1i(u.outlineWidthMode, static_cast<int>(p.outlineWidthMode));
    // Stored widths are hundredths: centimetres in world mode, hundredths of the clip height in screen mode.
    glUniform1f(u.outlineWidth, 0.01f * p.outlineWidth);
    glUniform1f(u.outlineScaledMaxDistance, p.outlineScaledMaxDistance);
    SetColor(u.outlineColor, p.outlineColor);
    glUniform1i(u.outlineColorMode, p.outlineColorMode);
    glUniform1f(u.outlineLightingMix, p.outlineLightingMix);
}

void BindStandard(const SurfaceUniforms& u, const StandardParameters& p, const Material& m,
                  GpuResources& resources) {
    SetColor(u.color, p.color);
    glUniformMatrix3fv(u.uvTransform, GLsizei(kStandardTextureCount), GL_FALSE,
                       glm::value_ptr(p.uvMatrices[0]));
    glUniform1iv(u.uvSet, GLsizei(kStandardTextureCount), p.uvSets.data());
    glUniform1i(u.blendMode, static_cast<int>(p.blendMode));
    glUniform1f(u.cutoff, p.cutoff);
    glUniform1f(u.metallic, p.metallic);
    glUniform1f(u.roughness, p.roughness);
    glUniform1f(u.normalScale, p.normalScale);
    glUniform1f(u.occlusionStrength, p.occlusionStrength);
    SetColor(u.emissionColor, p.emissionColor);
    const GLuint white = resources.white();
    BindTexture(kMainTexUnit, resources.Texture(m.GetTexture("_MainTex"), white));
    BindTexture(kMetallicGlossMapUnit, resources.Texture(m.GetTexture("_MetallicGlossMap"), white));
    BindTexture(kOcclusionMapUnit, resources.Texture(m.GetTexture("_OcclusionMap"), white));
    BindTexture(kEmissionMapUnit, resources.Texture(m.GetTexture("_EmissionMap"), white));
    const GLuint normalMap = resources.Texture(m.GetTexture("_BumpMap"), 0);
    glUniform1i(u.hasNormalMap, normalMap != 0 ? 1 : 0);
    BindTexture(kBumpMapUnit, normalMap != 0 ? normalMap : white);
}

void BindShadowFloor(const SurfaceUniforms& u, const ShadowFloorParameters& p) {
    SetColor(u.color, p.color);
}

// Reads the Material directly instead of a family's parameter struct, so one function serves
// materials of any shader family. The fallbacks for colour and texture placement match those in
// the From functions.
void BindShadowCaster(const SurfaceUniforms& u, const Material& m, GpuResources& resources) {
    const BlendMode mode = BlendModeOf(m);
    // Opaque surfaces keep 0, cut-out ones use their own "_Cutoff", and both see-through modes
    // take the fixed half, even if the material has a "_Cutoff".
    float cutoff = 0.0f;
    if (mode == BlendMode::Cutout) cutoff = m.GetFloat("_Cutoff", 0.5f);
    if (mode == BlendMode::Transparent || mode == BlendMode::TransparentWithZWrite)
        cutoff = kTransparentShadowCutoff;
    glUniform1f(u.cutoff, cutoff);
    // The conversion leaves alpha alone, so the alpha test works with the value as stored.
    SetColor(u.color, SrgbToLinear(m.GetColor("_Color", glm::vec4(1.0f))));
    SetColor(u.mainTexST, m.GetColor("_MainTex_ST", glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)));
    BindTexture(kMainTexUnit, resources.Texture(m.GetTexture("_MainTex"), resources.white()));
}

}  // namespace kelvaro::render
