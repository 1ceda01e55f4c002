#include "app/stage/avatar_rotation.h"

namespace kelvaro {
namespace {

constexpr std::array<RotationAxis, kRotationAxisCount> kAxes{RotationAxis::Turn, RotationAxis::Tilt,
                                                             RotationAxis::Roll};

// The only place a RotationAxis becomes a table position.
constexpr size_t Index(RotationAxis axis) {
    return static_cast<size_t>(axis);
}

// The Euler component each axis sets: turn y, tilt x, roll z.
constexpr std::array<glm::vec3::length_type, kRotationAxisCount> kEulerComponent{1, 0, 2};

}  // namespace

AvatarRotation::AvatarRotation(ModelSlots& slots, const AvatarPlacement& placement, const Controls& controls)
    : slots_(slots),
      placement_(placement),
      sliders_{RequireRef(controls.turn, "the rotation needs the turn slider"),
               RequireRef(controls.tilt, "the rotation needs the tilt slider"),
               RequireRef(controls.roll, "the rotation needs the roll slider")},
      panel_(controls.panel) {
    for (const RotationAxis axis : kAxes) {
        SliderOf(axis).onValueChanged.AddPersistentListener(
            [this, axis](float value) { SetAngle(axis, value); }, this);
    }
    slots.currentChanged.AddPersistentListener(
        [this](Slot) {
            const GameObject* panel = panel_.Get();
            if (panel != nullptr && panel->activeSelf()) ShowCurrentAngles();
        },
        this);
}

ui::Slider& AvatarRotation::SliderOf(RotationAxis axis) const {
    return *sliders_[Index(axis)];
}

void AvatarRotation::SetAngle(RotationAxis axis, float degrees) {
    angles_[kEulerComponent[Index(axis)]] = degrees;
    if (GameObject* avatar = placement_->CurrentAvatar()) avatar->transform().SetEulerAngles(angles_);
}

void AvatarRotation::MoveSlider(RotationAxis axis, float degrees) {
    ui::Slider& slider = SliderOf(axis);
    const float before = slider.value();
    slider.SetValue(degrees);
    // An unchanged slider does not notify.
    if (slider.value() == before) SetAngle(axis, before);
}

void AvatarRotation::ShowCurrentAngles() {
    if (const GameObject* avatar = placement_->CurrentAvatar()) angles_ = avatar->transform().eulerAngles();
    for (const RotationAxis axis : kAxes) MoveSlider(axis, angles_[kEulerComponent[Index(axis)]]);
}

void AvatarRotation::ResetRotation() {
    if (placement_->CurrentAvatar() == nullptr) return;
    MoveSlider(RotationAxis::Turn, 180.0f);
    MoveSlider(RotationAxis::Tilt, 0.0f);
    MoveSlider(RotationAxis::Roll, 0.0f);
}

}  // namespace kelvaro
