// Makes the render materials of a glTF file, one per glTF material.
//
// With VRM 0.x material properties, a material takes the shader named there ("VRM/MToon",
// "VRM/UnlitTexture", …) with its float, vector and texture properties as the file states them (MToon
// first gets every default, so "_OutlineWidth" is always present); a vector property named after a
// texture holds that texture's offset and scale and is stored as NAME_ST. Materials marked
// "VRM_USE_GLTFSHADER", and every material of a plain glTF, become "Standard" (or, with
// KHR_materials_unlit, render::kGltfUnlitShader) with the glTF values mapped to Unity-style names and each
// texture's UV set and KHR_texture_transform kept (see render/material.h); KHR_materials_emissive_strength
// scales the emissive factor.
//
// A VRM 1.0 material with VRMC_materials_mtoon becomes "VRM/MToon" too: the glTF material's values, then
// the MToon 1.0 factors turned into MToon 0.x properties (colours into gamma space, shading shift and
// toony from 1.0's form, outline widths from metres or screen height into 0.x's units, render queues
// from the alpha mode and renderQueueOffsetNumber); its base texture transform becomes "_MainTex_ST".
// UV animation is not drawn.
//
// Colours are kept in gamma (sRGB) space, as VRM's properties store them; glTF's linear colour factors
// are converted. Textures used only as data (normal maps, masks) are marked as not sRGB.
#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "platform/render/material.h"
#include "platform/vrm/vrm0_schema.h"
#include "platform/vrm/vrm1_schema.h"

namespace kelvaro::vrm {

// vrmMaterials: the file's VRM material properties, or nullptr for a plain glTF.
std::vector<render::MaterialPtr> BuildMaterials(const tinygltf::Model& gltf,
                                                const std::vector<Vrm0MaterialProperties>* vrmMaterials,
                                                const std::vector<render::TexturePtr>& textures);

// VRM 1.0: mtoon lists the materials that carry VRMC_materials_mtoon; the others are glTF materials.
std::vector<render::MaterialPtr> BuildMaterials(const tinygltf::Model& gltf,
                                                const std::vector<Vrm1MToon>& mtoon,
                                                const std::vector<render::TexturePtr>& textures);

// The material of primitives that name none: plain white, opaque.
render::MaterialPtr MakeDefaultMaterial();

}  // namespace kelvaro::vrm
