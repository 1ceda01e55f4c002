// Turns the current slot's avatar with three sliders.
//
// The stored angles (angles(), Euler degrees) are the ones last set through the sliders; they are one set
// for all slots. Each slider drives one axis: the turn slider turns about the vertical axis (Euler y), the
// tilt slider pitches (Euler x) and the roll slider rolls (Euler z). Setting an angle stores it and then,
// if the current slot holds an avatar, sets the avatar's world rotation from all three stored angles; with
// an empty slot only the angle is stored, and it is used the next time any slider turns an avatar.
//
// ShowCurrentAngles and ResetRotation move the sliders and let their listeners turn the avatar; a slider
// already at the value, which does not notify, has its angle set directly, so the avatar always ends at
// the angles shown. A slider range that does not cover an angle clamps it, and the clamped value is the
// one applied. No bounds apply to the angles themselves.
//
// Choosing a slot (ModelSlots::currentChanged) shows the new current avatar's angles while the panel the
// sliders sit on is open; without such a panel, choosing a slot leaves the sliders as they are.
#pragma once

#include <array>
#include <cstddef>
#include <glm/glm.hpp>

#include "app/slots/model_slots.h"
#include "app/stage/avatar_placement.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/slider.h"

namespace kelvaro {

enum class RotationAxis { Turn, Tilt, Roll };

inline constexpr size_t kRotationAxisCount = 3;

class AvatarRotation : public Component {
public:
    struct Controls {
        Ref<ui::Slider> turn;
        Ref<ui::Slider> tilt;
        Ref<ui::Slider> roll;
        OptionalRef<GameObject> panel;  // shown while open; choosing a slot then refreshes the sliders
    };

    AvatarRotation(ModelSlots& slots, const AvatarPlacement& placement, const Controls& controls);

    glm::vec3 angles() const { return angles_; }

    // What a slider's listener does: stores the angle of its axis and turns the current avatar.
    void SetAngle(RotationAxis axis, float degrees);

    // Copies the current avatar's world Euler angles (0°–360°) into the stored angles, then shows the
    // stored angles on the sliders.
    void ShowCurrentAngles();
    // With an avatar in the current slot: turn to 180, tilt to 0, roll to 0, in this order, which leaves
    // the avatar at (0, 180, 0), the orientation the shell files every avatar in.
    void ResetRotation();

private:
    void MoveSlider(RotationAxis axis, float degrees);
    ui::Slider& SliderOf(RotationAxis axis) const;

    Ref<ModelSlots> slots_;
    Ref<const AvatarPlacement> placement_;
    std::array<Ref<ui::Slider>, kRotationAxisCount> sliders_;  // indexed by RotationAxis
    OptionalRef<GameObject> panel_;
    glm::vec3 angles_{0.0f};
};

}  // namespace kelvaro
