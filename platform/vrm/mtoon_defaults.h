// The property defaults of VRM's toon shader "VRM/MToon" (0.x), filled into a material before the
// file's own values, so every MToon material carries the full property set the renderer reads
// (for example "_OutlineWidth" 0.5 when the file leaves it out). Colours are in gamma space.
#pragma once

#include "platform/render/material.h"

namespace kelvaro::vrm {

inline constexpr const char* kMToonShaderName = "VRM/MToon";

void FillMToonDefaults(render::Material& material);

// True for an MToon texture property whose texture scale/offset a vector property of the same name
// holds ("_MainTex" → stored as "_MainTex_ST").
bool IsMToonTextureProperty(const std::string& property);

}  // namespace kelvaro::vrm
