// Sets a material's uniforms, textures and fixed-function state (blending, depth writes, culling) for the
// surface programs. Textures a material does not name read as white (as MToon's defaults do), except the
// sphere map, which reads as black, and the shade texture, which falls back to the main texture.
#pragma once

#include "platform/render/gpu_resources.h"
#include "platform/render/material.h"
#include "platform/render/material_parameters.h"
#include "platform/render/surface_programs.h"

namespace kelvaro::render {

// Premultiplied-alpha blending for see-through modes, so layered alpha adds up as "over" does.
// mirrored: the object is drawn through a mirroring matrix, which flips its triangles' winding.
void ApplyBlendAndCull(BlendMode blendMode, CullMode cullMode, bool mirrored);

void BindMToon(const SurfaceUniforms& u, const MToonParameters& p, const Material& m,
               GpuResources& resources);
void BindMToonOutline(const SurfaceUniforms& u, const MToonParameters& p);
void BindStandard(const SurfaceUniforms& u, const StandardParameters& p, const Material& m,
                  GpuResources& resources);
void BindShadowFloor(const SurfaceUniforms& u, const ShadowFloorParameters& p);
// For the shadow-map pass: the alpha test of cut-out and see-through surfaces.
void BindShadowCaster(const SurfaceUniforms& u, const Material& m, GpuResources& resources);

}  // namespace kelvaro::render
