/*
 * Writes two constant tables, floats and colours, into a material by property name, and answers
 * from a third table which names are texture properties. Filling assigns over a value already
 * stored under the same name, while names outside the tables keep theirs.
 */
#include "platform/vrm/mtoon_defaults.h"

#include <array>
#include <string_view>
#include <utility>

namespace kelvaro::vrm {
namespace {

// The size is part of the type: an extra row does not compile, but a missing one leaves a null
// name at the end, which FillMToonDefaults would use as a key. Change the 28 together with the
// rows.
constexpr std::array<std::pair<const char*, float>, 28> kFloats{{
    {"_Cutoff", 0.5f},
    {"_BumpScale", 1.0f},
    {"_ShadeShift", 0.0f},
    {"_ShadeToony", 0.9f},
    {"_ShadingGradeRate", 1.0f},
    {"_ReceiveShadowRate", 1.0f},
    {"_LightColorAttenuation", 0.0f},
    {"_IndirectLightIntensity", 0.1f},
    {"_RimFresnelPower", 1.0f},
    {"_RimLift", 0.0f},
    {"_RimLightingMix", 0.0f},
    {"_OutlineWidthMode", 0.0f},
    {"_OutlineWidth", 0.5f},
    {"_OutlineScaledMaxDistance", 1.0f},
    {"_OutlineColorMode", 0.0f},
    {"_OutlineLightingMix", 1.0f},
    {"_CullMode", 2.0f},
    {"_OutlineCullMode", 1.0f},
    {"_BlendMode", 0.0f},
    {"_SrcBlend", 1.0f},
    {"_DstBlend", 0.0f},
    {"_ZWrite", 1.0f},
    {"_AlphaToMask", 0.0f},
    {"_UvAnimScrollX", 0.0f},
    {"_UvAnimScrollY", 0.0f},
    {"_UvAnimRotation", 0.0f},
    {"_DebugMode", 0.0f},
    {"_MToonVersion", 0.0f},
}};

struct NamedColor {
    const char* name;
    glm::vec4 value;
};

// The last row is not a colour: it uses the same four floats to hold the scale and offset of
// "_MainTex".
const std::array<NamedColor, 6> kColors{{
    {"_Color", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"_ShadeColor", {0.97f, 0.81f, 0.86f, 1.0f}},
    {"_RimColor", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"_EmissionColor", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"_OutlineColor", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"_MainTex_ST", {0.0f, 0.0f, 1.0f, 1.0f}},
}};

constexpr std::array<std::string_view, 10> kTextures{
    "_MainTex",    "_ShadeTexture", "_BumpMap",     "_ReceiveShadowTexture", "_ShadingGradeTexture",
    "_RimTexture", "_SphereAdd",    "_EmissionMap", "_OutlineWidthTexture",  "_UvAnimMaskTexture",
};

}  // namespace

void FillMToonDefaults(render::Material& material) {
    for (const auto& [name, value] : kFloats) material.floats[name] = value;
    for (const NamedColor& color : kColors) material.colors[color.name] = color.value;
}

// Names are matched whole and by case: "_MainTex" is found, "_MainTex_ST" and "_Color" are not.
bool IsMToonTextureProperty(const std::string& property) {
    for (std::string_view texture : kTextures) {
        if (property == texture) return true;
    }
    return false;
}

}  // namespace kelvaro::vrm
