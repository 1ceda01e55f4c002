// Draws a mesh at its object's placement with one material per sub-mesh.
// A renderer is drawn while it is enabled on an active object (it is then in its scene's RenderRegistry).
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

protected:
    // Join and leave the scene's RenderRegistry; final, so no kind of renderer can skip that.
    void OnEnable() final;
    void OnDisable() final;
};

class MeshRenderer : public Renderer {};

}  // namespace kelvaro::render
