/*
 * Turns one ToonMaterial into two JSON descriptions that have to agree: a core glTF material, and
 * an MToon entry for viewers that read VRM. Both builders depend on the material alone and share
 * no state, so they can be called in either order. Each branches on the alpha mode, and a main
 * texture index below zero leaves the texture keys out. A change to the alpha handling belongs in
 * both, or the avatar looks different from one viewer to the next.
 */
#include "tools/avatar/toon_material.h"

namespace kelvaro::avatar {

namespace {

nlohmann::json ColorJson(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Unity's render queues for the MToon blend modes.
int RenderQueue(const ToonMaterial& m) {
    // The offset counts in the transparent case alone: -3 gives 2947 and 0 gives 2950, so Unity
    // draws the first of these layers earlier.
    switch (m.alpha) {
        case AlphaMode::Opaque:
            return 2000;
        case AlphaMode::Cutout:
            return 2450;
        case AlphaMode::Transparent:
            return 3000 - 50 + m.renderQueueOffset;
    }
    return 2000;
}

}  // namespace

nlohmann::json GltfMaterialJson(const ToonMaterial& m) {
    // Metallic and roughness are the fallback look for viewers that do not support the unlit
    // extension.
    nlohmann::json pbr = {
        {"baseColorFactor", ColorJson(m.color)}, {"metallicFactor", 0.0}, {"roughnessFactor", 0.9}};
    if (m.mainTexture >= 0) pbr["baseColorTexture"] = {{"index", m.mainTexture}, {"texCoord", 0}};
    nlohmann::json json = {{"name", m.name},
                           {"pbrMetallicRoughness", pbr},
                           {"doubleSided", m.doubleSided},
                           {"extensions", {{"KHR_materials_unlit", nlohmann::json::object()}}}};
    switch (m.alpha) {
        case AlphaMode::Opaque:
            json["alphaMode"] = "OPAQUE";
            break;
        case AlphaMode::Cutout:
            json["alphaMode"] = "MASK";
            // Has to equal `_Cutoff` in MToonPropertiesJson, so that both forms cut at the same
            // alpha.
            json["alphaCutoff"] = 0.5;
            break;
        case AlphaMode::Transparent:
            json["alphaMode"] = "BLEND";
            break;
    }
    return json;
}

nlohmann::json MToonPropertiesJson(const ToonMaterial& m) {
    const int blendMode = m.alpha == AlphaMode::Opaque ? 0 : m.alpha == AlphaMode::Cutout ? 1 : 2;
    const bool transparent = m.alpha == AlphaMode::Transparent;
    const int cullMode = m.doubleSided ? 0 : 2;
    const bool outline = m.outlineWidth > 0.0f;
    // Blend mode, blend factors, depth write and alpha-to-mask all derive from the alpha mode and
    // have to stay consistent with each other and with the keywords below.
    nlohmann::json floats = {
        {"_Cutoff", 0.5},
        {"_BumpScale", 1.0},
        {"_ReceiveShadowRate", 1.0},
        {"_ShadingGradeRate", 1.0},
        {"_ShadeShift", m.shadeShift},
        {"_ShadeToony", m.shadeToony},
        {"_LightColorAttenuation", 0.0},
        {"_IndirectLightIntensity", 0.1},
        {"_RimLightingMix", 0.0},
        {"_RimFresnelPower", 1.0},
        {"_RimLift", 0.0},
        {"_OutlineWidth", m.outlineWidth},
        {"_OutlineScaledMaxDistance", 1.0},
        {"_OutlineLightingMix", 1.0},
        {"_UvAnimScrollX", 0.0},
        {"_UvAnimScrollY", 0.0},
        {"_UvAnimRotation", 0.0},
        {"_MToonVersion", 38},
        {"_DebugMode", 0},
        {"_BlendMode", blendMode},
        {"_OutlineWidthMode", outline ? 1 : 0},
        {"_OutlineColorMode", 1},
        {"_CullMode", cullMode},
        {"_OutlineCullMode", 1},
        {"_SrcBlend", transparent ? 5 : 1},
        {"_DstBlend", transparent ? 10 : 0},
        {"_ZWrite", transparent ? 0 : 1},
        {"_AlphaToMask", m.alpha == AlphaMode::Cutout ? 1 : 0},
    };
    const nlohmann::json identityUv = {0.0, 0.0, 1.0, 1.0};
    nlohmann::json vectors = {
        {"_Color", ColorJson(m.color)},
        {"_ShadeColor", ColorJson(m.shadeColor)},
        {"_MainTex", identityUv},
        {"_ShadeTexture", identityUv},
        {"_RimColor", {0.0, 0.0, 0.0, 1.0}},
        {"_EmissionColor", {0.0, 0.0, 0.0, 1.0}},
        {"_OutlineColor", ColorJson(m.outlineColor)},
    };
    // An explicit object, because a default-constructed json value would be written as null when
    // there is no texture.
    nlohmann::json textures = nlohmann::json::object();
    if (m.mainTexture >= 0) {
        textures["_MainTex"] = m.mainTexture;
        // With main texture 2 and shade texture -1, both keys get 2. Without a main texture
        // neither key is written, even if a shade texture is set.
        textures["_ShadeTexture"] = m.shadeTexture >= 0 ? m.shadeTexture : m.mainTexture;
    }
    nlohmann::json keywords = nlohmann::json::object();
    // Unity picks the shader variant by keyword, so the outline floats need these two keywords
    // beside them.
    if (outline) {
        keywords["MTOON_OUTLINE_WIDTH_WORLD"] = true;
        keywords["MTOON_OUTLINE_COLOR_MIXED"] = true;
    }
    if (m.alpha == AlphaMode::Cutout) keywords["_ALPHATEST_ON"] = true;
    if (transparent) keywords["_ALPHABLEND_ON"] = true;
    const char* renderType = m.alpha == AlphaMode::Opaque   ? "Opaque"
                             : m.alpha == AlphaMode::Cutout ? "TransparentCutout"
                                                            : "Transparent";
    return {{"name", m.name},
            {"shader", "VRM/MToon"},
            {"renderQueue", RenderQueue(m)},
            {"floatProperties", floats},
            {"vectorProperties", vectors},
            {"textureProperties", textures},
            {"keywordMap", keywords},
            {"tagMap", {{"RenderType", renderType}}}};
}

}  // namespace kelvaro::avatar
