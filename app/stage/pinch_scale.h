// Scales the current slot's avatar with a two-finger pinch while pinch scaling is switched on.
//
// Every frame, in the ordinary pass, while pinch scaling is on, the current slot holds an avatar and two
// or more fingers are down: when touch 1 goes down, beforePoint takes the positions of touches 0 and 1;
// on each frame touch 1 moves, the avatar's local scale grows on every axis by
// (distance between the fingers now − distance before) × kPinchSpeed × frame time, and the positions of
// now become those of before. Spreading the fingers enlarges the avatar, pinching shrinks it; nothing
// stops the scale at zero or below. Pinch scaling is off at start.
//
// The mouse's pinch: while pinch scaling is on, a wheel turn with the control key held and the pointer over
// the current avatar (isOverCurrentAvatar) changes its local scale by kWheelStep per notch on every axis,
// growing for a turn away from the user. The wheel zoom leaves control-turns to this (scroll_zoom.h).
//
// The orbit camera reacts to the same two fingers unless the interface has switched it off.
#pragma once

#include <array>
#include <functional>
#include <glm/glm.hpp>

#include "app/stage/avatar_placement.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"

namespace kelvaro {

class PinchScale : public Component {
public:
    // Scale change per pixel of finger spread per second. A fixed value, not a scene setting.
    static constexpr float kPinchSpeed = 0.05f;
    static constexpr float kWheelStep = 0.05f;

    // `isOverCurrentAvatar` tells whether a screen point lies over the current avatar; empty, the wheel
    // never scales.
    PinchScale(const AvatarPlacement& placement, const Input& input,
               std::function<bool(glm::vec2)> isOverCurrentAvatar = {});

    std::array<glm::vec2, 2> beforePoint{};  // touches 0 and 1 when last measured
    std::array<glm::vec2, 2> nowPoint{};     // touches 0 and 1 this frame

    void SetPinchScaling(bool on) { scaling_ = on; }
    // While pinch scaling is on, the current avatar's local scale goes back to (1, 1, 1).
    void ResetScale();

protected:
    void Update() override;

private:
    void ScaleByWheel(GameObject& avatar) const;
    void ScaleByFingers(GameObject& avatar);

    Ref<const AvatarPlacement> placement_;
    const Input& input_;
    std::function<bool(glm::vec2)> isOverCurrentAvatar_;
    bool scaling_ = false;
};

}  // namespace kelvaro
