// Scales the current slot's avatar with a two-finger pinch while scaling is switched on.
//
// Every frame, in the ordinary pass, while isScaleModel is on, the current slot holds an avatar and two
// or more fingers are down: when touch 1 goes down, beforePoint takes the positions of touches 0 and 1;
// on each frame touch 1 moves, the avatar's local scale grows on every axis by
// (distance between the fingers now − distance before) × pinchSpeed × frame time, and the positions of
// now become those of before. Spreading the fingers enlarges the avatar, pinching shrinks it; nothing
// stops the scale at zero or below.
//
// The observation camera reacts to the same two fingers unless the interface has switched it off.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "app/slots/model_slots.h"
#include "app/stage/model_place.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"

namespace kelvaro {

class VRoidPinchInOut : public Component {
public:
    // Scale change per pixel of finger spread per second. A fixed value, not a scene setting.
    static constexpr float pinchSpeed = 0.05f;

    std::array<glm::vec2, 2> beforePoint{};  // touches 0 and 1 when last measured
    std::array<glm::vec2, 2> nowPoint{};     // touches 0 and 1 this frame
    bool isScaleModel = false;
    Ref<ModelSlots> _modelNumberManager;
    Ref<ModelPlace> _modelPlace;

    // The scene's touches; without them there is nothing to pinch.
    const Input* input = nullptr;

    void SetTrueScaleFlag() { isScaleModel = true; }
    void SetFalseScaleFlag() { isScaleModel = false; }
    // While scaling is on, the current avatar's local scale goes back to (1, 1, 1).
    void ResetScale();

protected:
    void Update() override;

private:
    GameObject* CurrentModel() const;
};

}  // namespace kelvaro
