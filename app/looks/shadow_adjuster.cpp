#include "app/looks/shadow_adjuster.h"

#include <utility>

namespace kelvaro {

ShadowAdjuster::ShadowAdjuster(Controls controls)
    : controls_(std::move(controls)),
      drawnFloorMode_(RequireRef(controls_.floor, "the shadow controls need the floor")->shadowCastingMode) {
    RequireRef(controls_.light, "the shadow controls need the light");
    RequireRef(controls_.strength, "the shadow controls need the strength slider");
    RequireRef(controls_.pitch, "the shadow controls need the pitch slider");
    RequireRef(controls_.yaw, "the shadow controls need the yaw slider");
    if (drawnFloorMode_ == render::ShadowCastingMode::ShadowsOnly)
        drawnFloorMode_ = render::ShadowCastingMode::Off;
}

void ShadowAdjuster::ApplyStrength() {
    const float strength = controls_.strength->value();
    controls_.light->shadowStrength = strength;
    controls_.floor->shadowCastingMode =
        strength == 0.0f ? render::ShadowCastingMode::ShadowsOnly : drawnFloorMode_;
}

void ShadowAdjuster::ApplyRotation() {
    controls_.light->transform().SetEulerAngles({controls_.pitch->value(), controls_.yaw->value(), 0.0f});
}

}  // namespace kelvaro
