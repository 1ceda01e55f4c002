// The avatar's materials: VRM's toon shader (MToon 0.x, "VRM/MToon") settings, written both as the
// plain glTF material (for viewers that know no VRM) and as the VRM extension's material properties.
// Outlines use world-space width (`_OutlineWidthMode` 1), in centimetres.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tools/avatar/image.h"

namespace kelvaro::avatar {

enum class AlphaMode { Opaque, Cutout, Transparent };

struct ToonMaterial {
    std::string name;
    int mainTexture = -1;   // glTF texture index
    int shadeTexture = -1;  // -1: the main texture
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Color shadeColor{0.9f, 0.8f, 0.8f, 1.0f};
    AlphaMode alpha = AlphaMode::Opaque;
    bool doubleSided = false;
    float outlineWidth = 0.0f;  // centimetres; 0 draws no outline
    Color outlineColor{0.2f, 0.15f, 0.15f, 1.0f};
    float shadeShift = -0.1f;
    float shadeToony = 0.9f;
    int renderQueueOffset = 0;  // orders translucent layers within their queue
};

// The material as core glTF 2.0 (metallic-roughness, unlit extension, alpha mode, double-sided).
nlohmann::json GltfMaterialJson(const ToonMaterial& material);
// The entry of the VRM extension's "materialProperties".
nlohmann::json MToonPropertiesJson(const ToonMaterial& material);

}  // namespace kelvaro::avatar
