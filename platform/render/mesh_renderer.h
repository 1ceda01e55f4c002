// Draws a mesh at its object's placement with one material per sub-mesh.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kelvaro::render {

// On: drawn and casting shadows. Off: drawn, no shadow. ShadowsOnly: not drawn, but casting.
enum class ShadowCastingMode { Off, On, ShadowsOnly };

class Renderer : public Component {
public:
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // one per sub-mesh
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
};

class MeshRenderer : public Renderer {};

}  // namespace kelvaro::render
