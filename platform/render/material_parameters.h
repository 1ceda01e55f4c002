// How the renderer reads a Material: which shader family draws it, its blend mode, draw queue and culling,
// and the named properties of each family with their defaults, colours turned from sRGB into linear values.
//
// Texture scale and offset come from "NAME_ST" vectors (offset x, offset y, scale x, scale y), as the VRM
// loader stores them; colours are sRGB, as VRM stores them.
//
// Shader names: "VRM/MToon" (toon), "VRM/UnlitTexture", "VRM/UnlitCutout", "VRM/UnlitTransparent",
// "VRM/UnlitTransparentZWrite" (unlit, blend mode from the name), kShadowFloorShader (a floor that shows only
// shadows), kGltfUnlitShader (unlit, blend mode from "_BlendMode"); every other name is drawn as "Standard"
// (glTF's metal-roughness material).
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/render/material.h"

namespace kelvaro::render {

inline constexpr const char* kMToonShader = "VRM/MToon";
inline constexpr const char* kShadowFloorShader = "Kelvaro/ShadowFloor";
inline constexpr const char* kGltfUnlitShader = "KHR_materials_unlit";

enum class ShaderFamily { MToon, Unlit, Standard, ShadowFloor };
// MToon's "_OutlineWidthMode".
enum class OutlineWidthMode { None = 0, WorldCoordinates = 1, ScreenCoordinates = 2 };

ShaderFamily FamilyOf(const Material& material);
BlendMode BlendModeOf(const Material& material);
// The material's queue, or, where it gives none (a negative value), the one its blend mode implies:
// opaque 2000, cut-out 2450, transparent with depth writes 2501, transparent 3000. The floor draws at 2900.
int RenderQueueOf(const Material& material);
// Queues above 2500 are see-through: drawn after the rest, farthest first.
inline bool IsTransparentQueue(int queue) {
    return queue > 2500;
}

// sRGB (gamma) colour to linear; alpha unchanged.
glm::vec4 SrgbToLinear(const glm::vec4& color);

struct MToonParameters {
    glm::vec4 color{1.0f};
    glm::vec4 shadeColor{0.0f};
    glm::vec4 mainTexST{0.0f, 0.0f, 1.0f, 1.0f};
    BlendMode blendMode = BlendMode::Opaque;
    CullMode cullMode = CullMode::Back;
    float cutoff = 0.5f;
    float shadeShift = 0.0f;
    float shadeToony = 0.9f;
    float shadingGradeRate = 1.0f;
    float receiveShadowRate = 1.0f;
    float lightColorAttenuation = 0.0f;
    float indirectLightIntensity = 0.1f;
    glm::vec3 rimColor{0.0f};
    float rimFresnelPower = 1.0f;
    float rimLift = 0.0f;
    float rimLightingMix = 0.0f;
    glm::vec3 emissionColor{0.0f};
    OutlineWidthMode outlineWidthMode = OutlineWidthMode::None;
    float outlineWidth = 0.5f;  // as stored: centimetres (world) or percent-ish of the height (screen)
    float outlineScaledMaxDistance = 1.0f;
    int outlineColorMode = 0;  // 0 fixed, 1 mixed with lighting
    glm::vec3 outlineColor{0.0f};
    float outlineLightingMix = 1.0f;

    static MToonParameters From(const Material& material);
    bool DrawsOutline() const { return outlineWidthMode != OutlineWidthMode::None && outlineWidth > 0.0f; }
    // The hull is drawn inside out: the faces the surface keeps are the ones culled.
    CullMode OutlineCullMode() const {
        return cullMode == CullMode::Front ? CullMode::Back : CullMode::Front;
    }
};

// The texture properties of the standard material, in the order of its UV uniforms.
inline constexpr std::array<const char*, 5> kStandardTextureProperties = {
    "_MainTex", "_MetallicGlossMap", "_BumpMap", "_OcclusionMap", "_EmissionMap"};
inline constexpr size_t kStandardTextureCount = kStandardTextureProperties.size();

// "Standard" and the unlit shaders. Each texture is read through its UvTransform; a main texture without one
// uses "_MainTex_ST" (as the VRM unlit shaders store it).
struct StandardParameters {
    glm::vec4 color{1.0f};
    BlendMode blendMode = BlendMode::Opaque;
    CullMode cullMode = CullMode::Back;
    float cutoff = 0.5f;
    float metallic = 0.0f;
    float roughness = 0.5f;
    float normalScale = 1.0f;
    float occlusionStrength = 1.0f;
    glm::vec3 emissionColor{0.0f};
    std::array<glm::mat3, kStandardTextureCount> uvMatrices;
    std::array<int, kStandardTextureCount> uvSets{};

    static StandardParameters From(const Material& material);
};

struct ShadowFloorParameters {
    glm::vec4 color{0.0f, 0.0f, 0.0f, 0.6f};  // linear; alpha: opacity of the darkest shadow

    static ShadowFloorParameters From(const Material& material);
};

// A material for the shadow-only floor, with a soft, slightly cool shadow colour.
MaterialPtr MakeShadowFloorMaterial();

}  // namespace kelvaro::render
