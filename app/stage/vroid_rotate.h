// Turns the current slot's avatar with three sliders.
//
// modelAngle holds the Euler angles (degrees) last set through the sliders. The slider names do not
// follow the axes: x_slider turns about the vertical axis (Euler y), y_slider pitches (Euler x) and
// z_slider rolls (Euler z). Each handler stores its angle and then, if the current slot holds an
// avatar, sets the avatar's world rotation from all three stored angles; with an empty slot only the
// angle is stored, and it is used the next time any slider turns an avatar.
//
// The handlers reach the sliders through BindSliders, which the scene calls once the slider fields are
// set. DefaultModelRotation and ResetRotation move the sliders and let the handlers turn the avatar; a
// slider that is missing, or already at the value and so does not notify, has its handler called
// directly, so the avatar always ends at the angles shown. A slider range that does not cover an angle
// clamps it, and the clamped value is the one applied. No bounds apply to the angles themselves.
#pragma once

#include <glm/glm.hpp>

#include "app/slots/model_slots.h"
#include "app/stage/model_place.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/slider.h"

namespace kelvaro {

class VRoidRotate : public Component {
public:
    Ref<ui::Slider> x_slider;
    Ref<ui::Slider> y_slider;
    Ref<ui::Slider> z_slider;
    glm::vec3 modelAngle{0.0f};
    Ref<ModelSlots> _modelNumberManager;
    Ref<ModelPlace> _modelPlace;

    // Makes the three handlers the sliders' value-changed listeners.
    void BindSliders();

    void ChangeRotateXValue(float xSliderValue);
    void ChangeRotateYValue(float ySliderValue);
    void ChangeRotateZValue(float zSliderValue);

    // Copies the current avatar's world Euler angles (0°–360°) into modelAngle, then shows modelAngle on
    // the sliders.
    void DefaultModelRotation();
    // With an avatar in the current slot: x_slider to 180, y_slider to 0, z_slider to 0, in this order,
    // which leaves the avatar at (0, 180, 0), the orientation the shell files every avatar in.
    void ResetRotation();

private:
    using Handler = void (VRoidRotate::*)(float);

    GameObject* CurrentModel() const;
    void ApplyToCurrentModel() const;
    void MoveSlider(const Ref<ui::Slider>& slider, float value, Handler handler);
};

}  // namespace kelvaro
