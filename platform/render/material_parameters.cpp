#include "platform/render/material_parameters.h"

#include <cmath>

namespace kelvaro::render {
namespace {

// The sRGB curve: a straight line near black, a power above it, so 0.5 becomes about 0.214.
// Negative input takes the line and never reaches pow, which would return NaN. Values above 1 are
// not clamped: 2.0 becomes about 4.95.
float SrgbChannelToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The fallback is converted too, so callers must pass it as sRGB.
glm::vec4 LinearColor(const Material& m, const char* property, const glm::vec4& fallback) {
    return SrgbToLinear(m.GetColor(property, fallback));
}

}  // namespace

glm::vec4 SrgbToLinear(const glm::vec4& color) {
    return {SrgbChannelToLinear(color.r), SrgbChannelToLinear(color.g), SrgbChannelToLinear(color.b),
            color.a};
}

ShaderFamily FamilyOf(const Material& material) {
    const std::string& name = material.shaderName;
    if (name == kMToonShader) return ShaderFamily::MToon;
    if (name == kShadowFloorShader) return ShaderFamily::ShadowFloor;
    if (name.rfind("VRM/Unlit", 0) == 0 || name == kGltfUnlitShader) return ShaderFamily::Unlit;
    return ShaderFamily::Standard;
}

BlendMode BlendModeOf(const Material& material) {
    const std::string& name = material.shaderName;
    if (name == "VRM/UnlitTexture") return BlendMode::Opaque;
    if (name == "VRM/UnlitCutout") return BlendMode::Cutout;
    if (name == "VRM/UnlitTransparent") return BlendMode::Transparent;
    if (name == "VRM/UnlitTransparentZWrite") return BlendMode::TransparentWithZWrite;
    if (name == kShadowFloorShader) return BlendMode::Transparent;
    // The cast drops the fraction, so 2.9 reads as 2; a result outside 0..3 is drawn as opaque.
    const int mode = static_cast<int>(material.GetFloat("_BlendMode", 0.0f));
    return mode >= 0 && mode <= 3 ? static_cast<BlendMode>(mode) : BlendMode::Opaque;
}

int RenderQueueOf(const Material& material) {
    // Comes before the material's own queue, so that value cannot move the floor. 2900 counts as
    // see-through (above 2500) yet draws before the usual 3000.
    if (FamilyOf(material) == ShaderFamily::ShadowFloor) return 2900;
    // A default Material holds 2000, so the blend mode decides only if the queue was set to a
    // negative value.
    if (material.renderQueue >= 0) return material.renderQueue;
    switch (BlendModeOf(material)) {
        case BlendMode::Opaque:
            return 2000;
        case BlendMode::Cutout:
            return 2450;
        case BlendMode::TransparentWithZWrite:
            return 2501;
        case BlendMode::Transparent:
            return 3000;
    }
    return 2000;
}

// Scalars use the struct's initial values as fallbacks. Colours state theirs here, since the
// struct holds linear values and LinearColor expects sRGB; the default shade colour is therefore
// the pale pink below, not the struct's zero.
MToonParameters MToonParameters::From(const Material& m) {
    MToonParameters p;
    p.color = LinearColor(m, "_Color", glm::vec4(1.0f));
    p.shadeColor = LinearColor(m, "_ShadeColor", glm::vec4(0.97f, 0.81f, 0.86f, 1.0f));
    // Stored among the colours but really offsets and scales, so it must skip the sRGB conversion.
    p.mainTexST = m.GetColor("_MainTex_ST", p.mainTexST);
    p.blendMode = BlendModeOf(m);
    const int cull = static_cast<int>(m.GetFloat("_CullMode", 2.0f));
    p.cullMode = cull >= 0 && cull <= 2 ? static_cast<CullMode>(cull) : CullMode::Back;
    p.cutoff = m.GetFloat("_Cutoff", p.cutoff);
    p.shadeShift = m.GetFloat("_ShadeShift", p.shadeShift);
    p.shadeToony = m.GetFloat("_ShadeToony", p.shadeToony);
    p.shadingGradeRate = m.GetFloat("_ShadingGradeRate", p.shadingGradeRate);
    p.receiveShadowRate = m.GetFloat("_ReceiveShadowRate", p.receiveShadowRate);
    p.lightColorAttenuation = m.GetFloat("_LightColorAttenuation", p.lightColorAttenuation);
    p.indirectLightIntensity = m.GetFloat("_IndirectLightIntensity", p.indirectLightIntensity);
    p.rimColor = glm::vec3(LinearColor(m, "_RimColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    p.rimFresnelPower = m.GetFloat("_RimFresnelPower", p.rimFresnelPower);
    p.rimLift = m.GetFloat("_RimLift", p.rimLift);
    p.rimLightingMix = m.GetFloat("_RimLightingMix", p.rimLightingMix);
    p.emissionColor = glm::vec3(LinearColor(m, "_EmissionColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    // An unknown mode becomes None, which makes DrawsOutline return false.
    const int widthMode = static_cast<int>(m.GetFloat("_OutlineWidthMode", 0.0f));
    p.outlineWidthMode =
        widthMode >= 0 && widthMode <= 2 ? static_cast<OutlineWidthMode>(widthMode) : OutlineWidthMode::None;
    p.outlineWidth = m.GetFloat("_OutlineWidth", p.outlineWidth);
    p.outlineScaledMaxDistance = m.GetFloat("_OutlineScaledMaxDistance", p.outlineScaledMaxDistance);
    p.outlineColorMode = static_cast<int>(m.GetFloat("_OutlineColorMode", 0.0f)) == 1 ? 1 : 0;
    p.outlineColor = glm::vec3(LinearColor(m, "_OutlineColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    p.outlineLightingMix = m.GetFloat("_OutlineLightingMix", p.outlineLightingMix);
    return p;
}

StandardParameters StandardParameters::From(const Material& m) {
    StandardParameters p;
    p.color = LinearColor(m, "_Color", glm::vec4(1.0f));
    for (size_t i = 0; i < kStandardTextureCount; ++i) {
        const auto transform = m.uvTransforms.find(kStandardTextureProperties[i]);
        const UvTransform uv = transform != m.uvTransforms.end() ? transform->second : UvTransform{};
        p.uvMatrices[i] = uv.Matrix();
        p.uvSets[i] = uv.uvSet;
    }
    if (m.uvTransforms.count("_MainTex") == 0 && m.colors.count("_MainTex_ST") != 0) {
        // (offset, scale) with V from the bottom, turned into glTF's V from the top.
        const glm::vec4 st = m.GetColor("_MainTex_ST");
        p.uvMatrices[0] = glm::mat3(glm::vec3(st.z, 0.0f, 0.0f), glm::vec3(0.0f, st.w, 0.0f),
                                    glm::vec3(st.x, 1.0f - st.w - st.y, 1.0f));
    }
    p.blendMode = BlendModeOf(m);
    const int cull = static_cast<int>(m.GetFloat("_CullMode", 2.0f));
    p.cullMode = cull >= 0 && cull <= 2 ? static_cast<CullMode>(cull) : CullMode::Back;
    p.cutoff = m.GetFloat("_Cutoff", p.cutoff);
    p.metallic = m.GetFloat("_Metallic", p.metallic);
    p.roughness = 1.0f - m.GetFloat("_Glossiness", 1.0f - p.roughness);
    p.normalScale = m.GetFloat("_BumpScale", p.normalScale);
    p.occlusionStrength = m.GetFloat("_OcclusionStrength", p.occlusionStrength);
    p.emissionColor = glm::vec3(LinearColor(m, "_EmissionColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    return p;
}

ShadowFloorParameters ShadowFloorParameters::From(const Material& m) {
    ShadowFloorParameters p;
    // The default is already linear, so it is used directly and not passed through LinearColor as
    // a fallback, which would convert it a second time.
    p.color = m.colors.count("_Color") != 0 ? LinearColor(m, "_Color", p.color) : p.color;
    return p;
}

// Each call makes a separate material, so changing one floor leaves others alone. The colour is
// given in sRGB: its red of 0.16 reaches the shader as about 0.022, while the alpha of 0.75 stays
// as it is.
MaterialPtr MakeShadowFloorMaterial() {
    auto material = std::make_shared<Material>();
    material->name = "Shadow floor";
    material->shaderName = kShadowFloorShader;
    material->renderQueue = 2900;
    material->SetColor("_Color", glm::vec4(0.16f, 0.17f, 0.22f, 0.75f));
    return material;
}

}  // namespace kelvaro::render
