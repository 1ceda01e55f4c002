// The scene's directional light (the sun of the stage): its colour and strength, and the shadows it casts.
//
// The light travels along its object's forward axis (+Z of the transform); set its direction with the
// transform's rotation. Only the first active light of the scene (in scene walk order) is used.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace kelvaro::render {

class Light : public Component {
public:
    Color color{1.0f, 0.98f, 0.95f, 1.0f};  // sRGB
    float intensity = 1.0f;
    bool shadows = true;
    // 0: shadows leave surfaces fully lit; 1: shadowed surfaces get no direct light at all.
    float shadowStrength = 1.0f;
    // How soft shadow edges are: the half-width of the soft edge per metre between the shadow's caster and
    // the surface it falls on (0.03: 3 cm a metre away; sharp where they touch), as a light of some size
    // gives.
    float shadowSoftness = 0.03f;

    // The direction the light travels, in world space.
    glm::vec3 direction() const { return transform().forward(); }

protected:
    // Join and leave the scene's RenderRegistry; final, so the registry always knows the live lights.
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace kelvaro::render
