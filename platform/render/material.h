// A material: the shader it is drawn with and its named properties, as a VRM file stores them
// ("VRM/MToon" with floats such as "_OutlineWidth", colours such as "_Color", textures such as "_MainTex").
// Plain glTF materials use the shader name "Standard" with the glTF PBR values mapped to
// "_Color", "_MainTex", "_Metallic", "_Glossiness", "_Cutoff" and "_BlendMode".
#pragma once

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

struct Material {
    std::string name;
    std::string shaderName = "Standard";
    int renderQueue = 2000;  // draw order: lower first (opaque 2000, cut-out 2450, transparent 3000+)
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, TexturePtr> textures;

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
