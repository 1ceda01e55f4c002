/*
 * Turns each glTF material into one render material, in file order, so a glTF material index also
 * indexes the result. A material goes one of two ways: copied from its VRM properties, or
 * translated from the glTF PBR values when it has none or they defer to glTF. Both ways look
 * textures up by index in the caller's list and share the texture objects. The pass that marks
 * data textures runs last, because one texture may serve several materials.
 */
#include "platform/vrm/material_builder.h"

#include <cmath>
#include <set>
#include <string>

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

class MaterialFactory {
public:
    explicit MaterialFactory(const std::vector<render::TexturePtr>& textures) : textures_(textures) {}

    render::MaterialPtr FromGltf(const tinygltf::Material& source) const;
    render::MaterialPtr FromVrm(const tinygltf::Material& source,
                                const Vrm0MaterialProperties& properties) const;

private:
    // glTF uses −1 for "no texture". For that, an index past the list or a null entry, the
    // property is not set at all, so no null pointer is added for MarkDataTextures to write
    // through.
    void SetTexture(render::Material& material, const std::string& property, int textureIndex) const {
        if (textureIndex < 0 || static_cast<size_t>(textureIndex) >= textures_.size()) return;
        if (render::TexturePtr texture = textures_[static_cast<size_t>(textureIndex)])
            material.textures[property] = texture;
    }

    // A reference, not a copy: the caller's list must outlive the factory.
    const std::vector<render::TexturePtr>& textures_;
};

render::MaterialPtr MaterialFactory::FromGltf(const tinygltf::Material& source) const {
    auto material = std::make_shared<render::Material>();
    material->name = source.name;
    material->shaderName = "Standard";
    const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
    // Opaque white until the file says otherwise; a factor list shorter than four replaces only
    // the components it has.
    glm::vec4 base(1.0f);
    for (size_t i = 0; i < 4 && i < pbr.baseColorFactor.size(); ++i)
        base[static_cast<int>(i)] = static_cast<float>(pbr.baseColorFactor[i]);
    material->SetColor("_Color", LinearToGamma(base));
    SetTexture(*material, "_MainTex", pbr.baseColorTexture.index);
    material->SetFloat("_Metallic", static_cast<float>(pbr.metallicFactor));
    // Glossiness is the complement of roughness: roughness 0.3 is stored as 0.7.
    material->SetFloat("_Glossiness", 1.0f - static_cast<float>(pbr.roughnessFactor));
    SetTexture(*material, "_MetallicGlossMap", pbr.metallicRoughnessTexture.index);
    SetTexture(*material, "_BumpMap", source.normalTexture.index);
    material->SetFloat("_BumpScale", static_cast<float>(source.normalTexture.scale));
    SetTexture(*material, "_OcclusionMap", source.occlusionTexture.index);
    glm::vec4 emission(0.0f, 0.0f, 0.0f, 1.0f);
    for (size_t i = 0; i < 3 && i < source.emissiveFactor.size(); ++i)
        emission[static_cast<int>(i)] = static_cast<float>(source.emissiveFactor[i]);
    material->SetColor("_EmissionColor", LinearToGamma(emission));
    SetTexture(*material, "_EmissionMap", source.emissiveTexture.index);

    render::BlendMode mode = render::BlendMode::Opaque;
    // Any other alphaMode, "OPAQUE" or unknown, stays opaque.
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

render::MaterialPtr MakeDefaultMaterial() {
    auto material = std::make_shared<render::Material>();
    material->name = "Default";
    // White needs no conversion: 1 is the same in linear and gamma space.
    material->SetColor("_Color", glm::vec4(1.0f));
    return material;
}

}  // namespace kelvaro::vrm
