// A material: the shader it is drawn with and its named properties, as a VRM file stores them
// ("VRM/MToon" with floats such as "_OutlineWidth", colours such as "_Color", textures such as "_MainTex").
// Plain glTF materials use the shader name "Standard" (or kGltfUnlitShader for KHR_materials_unlit) with
// the glTF values mapped to "_Color", "_MainTex", "_Metallic", "_Glossiness" (1 - roughness),
// "_MetallicGlossMap", "_BumpMap" with "_BumpScale", "_OcclusionMap" with "_OcclusionStrength",
// "_EmissionColor" with "_EmissionMap", "_Cutoff" and "_BlendMode"; each glTF texture's UV set and
// KHR_texture_transform go into `uvTransforms` under its texture property.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace kelvaro::render {

// How a material's alpha is used; the values are MToon's "_BlendMode".
enum class BlendMode { Opaque = 0, Cutout = 1, Transparent = 2, TransparentWithZWrite = 3 };
// Which faces are culled; the values are MToon's "_CullMode".
enum class CullMode { Off = 0, Front = 1, Back = 2 };

// Where a glTF texture is read: its UV set and its KHR_texture_transform, in glTF's UV convention (origin at
// the image's top left). uv' = translation * rotation * scale * uv.
struct UvTransform {
    glm::vec2 offset{0.0f};
    float rotation = 0.0f;  // radians, counter-clockwise in UV space
    glm::vec2 scale{1.0f};
    int uvSet = 0;  // 0: TEXCOORD_0, 1: TEXCOORD_1

    glm::mat3 Matrix() const {
        const float c = std::cos(rotation), s = std::sin(rotation);
        // Columns: glTF writes the rotation as rows (cos, sin; -sin, cos).
        return glm::mat3(glm::vec3(c * scale.x, -s * scale.x, 0.0f),
                         glm::vec3(s * scale.y, c * scale.y, 0.0f), glm::vec3(offset, 1.0f));
    }
};

struct Material {
    std::string name;
    std::string shaderName = "Standard";
    int renderQueue = 2000;  // draw order: lower first (opaque 2000, cut-out 2450, transparent 3000+)
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, UvTransform> uvTransforms;  // by texture property; absent: UV set 0 as it is

    bool HasFloat(const std::string& property) const { return floats.count(property) != 0; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const {
        auto it = floats.find(property);
        return it != floats.end() ? it->second : fallback;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    glm::vec4 GetColor(const std::string& property, const glm::vec4& fallback = glm::vec4(1.0f)) const {
        auto it = colors.find(property);
        return it != colors.end() ? it->second : fallback;
    }
    void SetColor(const std::string& property, const glm::vec4& value) { colors[property] = value; }
    TexturePtr GetTexture(const std::string& property) const {
        auto it = textures.find(property);
        return it != textures.end() ? it->second : nullptr;
    }
    BlendMode blendMode() const {
        return static_cast<BlendMode>(static_cast<int>(GetFloat("_BlendMode", 0.0f)));
    }
    CullMode cullMode() const { return static_cast<CullMode>(static_cast<int>(GetFloat("_CullMode", 2.0f))); }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace kelvaro::render
