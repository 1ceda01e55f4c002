#include "platform/vrm/material_builder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "platform/render/material_parameters.h"
#include "platform/vrm/mtoon_defaults.h"

namespace kelvaro::vrm {
namespace {

constexpr int kOpaqueQueue = 2000;
constexpr int kCutoutQueue = 2450;
// The first queue past Unity's opaque range, which ends at 2500, and still below the plain
// transparent queue.
constexpr int kTransparentWithZWriteQueue = 2501;
constexpr int kTransparentQueue = 3000;

int QueueForBlendMode(render::BlendMode mode) {
    switch (mode) {
        case render::BlendMode::Cutout:
            return kCutoutQueue;
        case render::BlendMode::Transparent:
            return kTransparentQueue;
        case render::BlendMode::TransparentWithZWrite:
            return kTransparentWithZWriteQueue;
        case render::BlendMode::Opaque:
            break;
    }
    // Opaque gets here by its break, and so does a value outside the four named modes.
    return kOpaqueQueue;
}

// The sRGB transfer curve: linear 0.5 gives 1.055 · 0.5^(1/2.4) − 0.055 ≈ 0.735. Negative input
// takes the straight segment, so pow gets no negative base; values above 1 are not clamped.
float LinearToGamma(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Alpha is not a colour channel, so it passes through unconverted.
glm::vec4 LinearToGamma(const glm::vec4& c) {
    return {LinearToGamma(c.r), LinearToGamma(c.g), LinearToGamma(c.b), c.a};
}

// Properties whose texture holds data rather than colour.
bool IsDataTextureProperty(const std::string& property) {
    static const std::set<std::string> data{"_BumpMap",
                                            "_OcclusionMap",
                                            "_MetallicGlossMap",
                                            "_OutlineWidthTexture",
                                            "_ShadingGradeTexture",
                                            "_ReceiveShadowTexture",
                                            "_UvAnimMaskTexture"};
    // A name missing from the list counts as colour, which leaves its texture's srgb flag alone.
    return data.count(property) != 0;
}

double NumberOr(const tinygltf::Value& object, const char* key, double fallback) {
    if (!object.IsObject() || !object.Has(key)) return fallback;
    const tinygltf::Value& value = object.Get(key);
    return value.IsNumber() ? value.GetNumberAsDouble() : fallback;
}

glm::vec2 PairOr(const tinygltf::Value& object, const char* key, const glm::vec2& fallback) {
    if (!object.IsObject() || !object.Has(key)) return fallback;
    const tinygltf::Value& value = object.Get(key);
    if (!value.IsArray() || value.ArrayLen() != 2 || !value.Get(0).IsNumber() || !value.Get(1).IsNumber())
        return fallback;
    return {float(value.Get(0).GetNumberAsDouble()), float(value.Get(1).GetNumberAsDouble())};
}

// The texture's UV set (only 0 and 1 are read; others fall back to 0) and its KHR_texture_transform, whose
// texCoord, where given, replaces the texture's own.
render::UvTransform UvTransformOf(int texCoord, const tinygltf::ExtensionMap& extensions) {
    render::UvTransform uv;
    const auto transform = extensions.find("KHR_texture_transform");
    if (transform != extensions.end()) {
        const tinygltf::Value& t = transform->second;
        uv.offset = PairOr(t, "offset", uv.offset);
        uv.rotation = float(NumberOr(t, "rotation", 0.0));
        uv.scale = PairOr(t, "scale", uv.scale);
        texCoord = int(NumberOr(t, "texCoord", texCoord));
    }
    uv.uvSet = texCoord == 1 ? 1 : 0;
    return uv;
}

class MaterialFactory {
public:
    explicit MaterialFactory(const std::vector<render::TexturePtr>& textures) : textures_(textures) {}

    render::MaterialPtr FromGltf(const tinygltf::Material& source) const;
    render::MaterialPtr FromVrm(const tinygltf::Material& source,
                                const Vrm0MaterialProperties& properties) const;
    render::MaterialPtr FromMToon1(const tinygltf::Material& source, const Vrm1MToon& mtoon) const;

private:
    void SetTexture(render::Material& material, const std::string& property, int textureIndex) const {
        if (textureIndex < 0 || static_cast<size_t>(textureIndex) >= textures_.size()) return;
        if (render::TexturePtr texture = textures_[static_cast<size_t>(textureIndex)])
            material.textures[property] = texture;
    }
    // A glTF texture reference: the texture with its UV set and transform.
    template <class Info>
    void SetGltfTexture(render::Material& material, const std::string& property, const Info& info) const {
        SetTexture(material, property, info.index);
        if (material.textures.count(property) != 0)
            material.uvTransforms[property] = UvTransformOf(info.texCoord, info.extensions);
    }

    // A reference, not a copy: the caller's list must outlive the factory.
    const std::vector<render::TexturePtr>& textures_;
};

render::MaterialPtr MaterialFactory::FromGltf(const tinygltf::Material& source) const {
    auto material = std::make_shared<render::Material>();
    material->name = source.name;
    const bool unlit = source.extensions.count("KHR_materials_unlit") != 0;
    material->shaderName = unlit ? render::kGltfUnlitShader : "Standard";
    const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
    glm::vec4 base(1.0f);
    for (size_t i = 0; i < 4 && i < pbr.baseColorFactor.size(); ++i)
        base[static_cast<int>(i)] = static_cast<float>(pbr.baseColorFactor[i]);
    material->SetColor("_Color", LinearToGamma(base));
    SetGltfTexture(*material, "_MainTex", pbr.baseColorTexture);
    material->SetFloat("_Metallic", static_cast<float>(pbr.metallicFactor));
    material->SetFloat("_Glossiness", 1.0f - static_cast<float>(pbr.roughnessFactor));
    SetGltfTexture(*material, "_MetallicGlossMap", pbr.metallicRoughnessTexture);
    SetGltfTexture(*material, "_BumpMap", source.normalTexture);
    material->SetFloat("_BumpScale", static_cast<float>(source.normalTexture.scale));
    SetGltfTexture(*material, "_OcclusionMap", source.occlusionTexture);
    material->SetFloat("_OcclusionStrength", static_cast<float>(source.occlusionTexture.strength));
    // KHR_materials_emissive_strength lifts the factor above 1.
    const auto strength = source.extensions.find("KHR_materials_emissive_strength");
    const float emissiveStrength =
        strength != source.extensions.end()
            ? std::max(0.0f, float(NumberOr(strength->second, "emissiveStrength", 1.0)))
            : 1.0f;
    glm::vec4 emission(0.0f, 0.0f, 0.0f, 1.0f);
    for (size_t i = 0; i < 3 && i < source.emissiveFactor.size(); ++i)
        emission[static_cast<int>(i)] = static_cast<float>(source.emissiveFactor[i]) * emissiveStrength;
    material->SetColor("_EmissionColor", LinearToGamma(emission));
    SetGltfTexture(*material, "_EmissionMap", source.emissiveTexture);

    render::BlendMode mode = render::BlendMode::Opaque;
    if (source.alphaMode == "MASK") mode = render::BlendMode::Cutout;
    if (source.alphaMode == "BLEND") mode = render::BlendMode::Transparent;
    material->SetFloat("_BlendMode", static_cast<float>(mode));
    material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
    material->SetFloat(
        "_CullMode", static_cast<float>(source.doubleSided ? render::CullMode::Off : render::CullMode::Back));
    material->renderQueue = QueueForBlendMode(mode);
    return material;
}

render::MaterialPtr MaterialFactory::FromVrm(const tinygltf::Material& source,
                                             const Vrm0MaterialProperties& properties) const {
    auto material = std::make_shared<render::Material>();
    material->name = !source.name.empty() ? source.name : properties.name;
    material->shaderName = properties.shader;
    // Defaults go in first so that the file's properties below overwrite them; in the other order
    // they would replace the file's values.
    if (properties.shader == kMToonShaderName) FillMToonDefaults(*material);
    for (const auto& [name, value] : properties.floatProperties) material->floats[name] = value;
    for (const auto& [name, value] : properties.vectorProperties) {
        // A vector "_MainTex" that passes as a texture name is stored as "_MainTex_ST"; other
        // vectors keep their name.
        material->colors[IsMToonTextureProperty(name) ? name + "_ST" : name] = value;
    }
    for (const auto& [name, index] : properties.textureProperties) SetTexture(*material, name, index);
    // A stated queue wins, 0 included; only a negative one falls back to the blend mode, which is
    // asked once the file's properties are in place.
    material->renderQueue =
        properties.renderQueue >= 0 ? properties.renderQueue : QueueForBlendMode(material->blendMode());
    return material;
}

glm::vec4 GammaColor(const glm::vec3& linear) {
    return LinearToGamma(glm::vec4(linear, 1.0f));
}

// MToon 1.0's shading shift and toony in MToon 0.x's form (the inverse of the usual 0.x → 1.0 mapping).
std::pair<float, float> ShiftAndToonyOf(const Vrm1MToon& mtoon) {
    const float shift = -mtoon.shadingShiftFactor - (1.0f - mtoon.shadingToonyFactor);
    const float lift = 0.5f + 0.5f * shift;
    const float toony = lift < 1.0f ? (mtoon.shadingToonyFactor - lift) / (1.0f - lift) : 1.0f;
    return {shift, std::clamp(toony, 0.0f, 1.0f)};
}

render::MaterialPtr MaterialFactory::FromMToon1(const tinygltf::Material& source,
                                                const Vrm1MToon& mtoon) const {
    const render::MaterialPtr gltf = FromGltf(source);
    auto material = std::make_shared<render::Material>();
    material->name = source.name;
    material->shaderName = kMToonShaderName;
    FillMToonDefaults(*material);
    for (const auto& [name, value] : gltf->floats) material->floats[name] = value;
    for (const auto& [name, value] : gltf->colors) material->colors[name] = value;
    material->textures = gltf->textures;
    material->uvTransforms = gltf->uvTransforms;
    // The toon shader reads the base texture's transform from "_MainTex_ST" (V offset from the bottom).
    const auto main = material->uvTransforms.find("_MainTex");
    if (main != material->uvTransforms.end()) {
        const render::UvTransform& uv = main->second;
        material->SetColor("_MainTex_ST",
                           glm::vec4(uv.offset.x, 1.0f - uv.scale.y - uv.offset.y, uv.scale.x, uv.scale.y));
        material->uvTransforms.erase(main);
    }
    material->SetColor("_ShadeColor", GammaColor(mtoon.shadeColorFactor));
    SetTexture(*material, "_ShadeTexture", mtoon.shadeMultiplyTexture.index);
    const auto [shift, toony] = ShiftAndToonyOf(mtoon);
    material->SetFloat("_ShadeShift", shift);
    material->SetFloat("_ShadeToony", toony);
    material->SetFloat("_IndirectLightIntensity", 1.0f - mtoon.giEqualizationFactor);
    SetTexture(*material, "_SphereAdd", mtoon.matcapTexture.index);
    material->SetColor("_RimColor", GammaColor(mtoon.parametricRimColorFactor));
    material->SetFloat("_RimFresnelPower", mtoon.parametricRimFresnelPowerFactor);
    material->SetFloat("_RimLift", mtoon.parametricRimLiftFactor);
    material->SetFloat("_RimLightingMix", mtoon.rimLightingMixFactor);
    SetTexture(*material, "_RimTexture", mtoon.rimMultiplyTexture.index);
    // 0.x widths: centimetres in world mode; in screen mode 0.01 × width of normalised device height (two
    // units), where 1.0 gives a share of the screen's height.
    float widthMode = 0.0f, width = 0.0f;
    if (mtoon.outlineWidthMode == "worldCoordinates") {
        widthMode = 1.0f;
        width = mtoon.outlineWidthFactor * 100.0f;
    } else if (mtoon.outlineWidthMode == "screenCoordinates") {
        widthMode = 2.0f;
        width = mtoon.outlineWidthFactor * 200.0f;
    }
    material->SetFloat("_OutlineWidthMode", widthMode);
    material->SetFloat("_OutlineWidth", width);
    SetTexture(*material, "_OutlineWidthTexture", mtoon.outlineWidthMultiplyTexture.index);
    material->SetColor("_OutlineColor", GammaColor(mtoon.outlineColorFactor));
    material->SetFloat("_OutlineLightingMix", mtoon.outlineLightingMixFactor);
    material->SetFloat("_OutlineColorMode", mtoon.outlineLightingMixFactor > 0.0f ? 1.0f : 0.0f);

    render::BlendMode mode = material->blendMode();
    if (mode == render::BlendMode::Transparent && mtoon.transparentWithZWrite)
        mode = render::BlendMode::TransparentWithZWrite;
    material->SetFloat("_BlendMode", static_cast<float>(mode));
    int offset = 0;
    if (mode == render::BlendMode::TransparentWithZWrite)
        offset = std::clamp(mtoon.renderQueueOffsetNumber, 0, 9);
    if (mode == render::BlendMode::Transparent) offset = std::clamp(mtoon.renderQueueOffsetNumber, -9, 0);
    material->renderQueue = QueueForBlendMode(mode) + offset;
    return material;
}

// An empty shader name defers to glTF too, so FromVrm always has a shader name to store.
bool UsesGltfShader(const Vrm0MaterialProperties& properties) {
    return properties.shader.empty() || properties.shader == "VRM_USE_GLTFSHADER";
}

// A texture that only data properties use is linear, not sRGB.
void MarkDataTextures(const std::vector<render::MaterialPtr>& materials) {
    // Textures are told apart by pointer. One that is a normal map in one material and "_MainTex"
    // in another lands in both sets and keeps its flag.
    std::set<const render::Texture*> colour;
    std::set<render::Texture*> data;
    for (const render::MaterialPtr& material : materials) {
        for (const auto& [property, texture] : material->textures) {
            if (IsDataTextureProperty(property)) {
                data.insert(texture.get());
            } else {
                colour.insert(texture.get());
            }
        }
    }
    for (render::Texture* texture : data) {
        if (colour.count(texture) == 0) texture->srgb = false;
    }
}

}  // namespace

std::vector<render::MaterialPtr> BuildMaterials(const tinygltf::Model& gltf,
                                                const std::vector<Vrm0MaterialProperties>* vrmMaterials,
                                                const std::vector<render::TexturePtr>& textures) {
    const MaterialFactory factory(textures);
    std::vector<render::MaterialPtr> materials;
    materials.reserve(gltf.materials.size());
    for (size_t i = 0; i < gltf.materials.size(); ++i) {
        // VRM properties pair with glTF materials by position. If the VRM list is shorter, the
        // remaining materials come from glTF; surplus entries are ignored.
        const bool hasVrm =
            vrmMaterials != nullptr && i < vrmMaterials->size() && !UsesGltfShader((*vrmMaterials)[i]);
        materials.push_back(hasVrm ? factory.FromVrm(gltf.materials[i], (*vrmMaterials)[i])
                                   : factory.FromGltf(gltf.materials[i]));
    }
    MarkDataTextures(materials);
    return materials;
}

std::vector<render::MaterialPtr> BuildMaterials(const tinygltf::Model& gltf,
                                                const std::vector<Vrm1MToon>& mtoon,
                                                const std::vector<render::TexturePtr>& textures) {
    const MaterialFactory factory(textures);
    std::vector<const Vrm1MToon*> toonOf(gltf.materials.size(), nullptr);
    for (const Vrm1MToon& entry : mtoon) {
        if (entry.material >= 0 && static_cast<size_t>(entry.material) < toonOf.size())
            toonOf[static_cast<size_t>(entry.material)] = &entry;
    }
    std::vector<render::MaterialPtr> materials;
    materials.reserve(gltf.materials.size());
    for (size_t i = 0; i < gltf.materials.size(); ++i) {
        materials.push_back(toonOf[i] != nullptr ? factory.FromMToon1(gltf.materials[i], *toonOf[i])
                                                 : factory.FromGltf(gltf.materials[i]));
    }
    MarkDataTextures(materials);
    return materials;
}

render::MaterialPtr MakeDefaultMaterial() {
    auto material = std::make_shared<render::Material>();
    material->name = "Default";
    // White needs no conversion: 1 is the same in linear and gamma space.
    material->SetColor("_Color", glm::vec4(1.0f));
    return material;
}

}  // namespace kelvaro::vrm
