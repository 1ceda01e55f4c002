#include "app/stage/ar_pivot_turn.h"

#include "platform/engine/transform.h"

namespace kelvaro {
namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

}  // namespace

ArPivotTurn::ArPivotTurn(const AvatarPlacement& placement, const Input& input)
    : ObservationGesture(input), placement_(placement) {}

void ArPivotTurn::TurnAroundCurrent(float angle) {
    const GameObject* current = placement_->CurrentAvatar();
    if (current == nullptr) return;
    const glm::vec3 centre = current->transform().position();
    for (const Slot slot : Slot::All()) {
        if (GameObject* avatar = placement_->AvatarIn(slot)) {
            avatar->transform().RotateAround(centre, kWorldUp, angle);
        }
    }
}

void ArPivotTurn::StorePinchStartScales() {
    for (const Slot slot : Slot::All()) {
        if (const GameObject* avatar = placement_->AvatarIn(slot)) {
            pinchStartScales_[slot] = avatar->transform().localScale();
        }
    }
}

void ArPivotTurn::ScaleFromPinchStart(glm::vec3 shrink) {
    for (const Slot slot : Slot::All()) {
        if (GameObject* avatar = placement_->AvatarIn(slot)) {
            avatar->transform().SetLocalScale(pinchStartScales_[slot] - shrink * scaleRatio);
        }
    }
}

// The same turn as a steady drag to the right.
void ArPivotTurn::AutoTurn(float seconds) {
    TurnAroundCurrent(seconds * autoRotateSpeed);
}

void ArPivotTurn::BeginPinch() {
    StorePinchStartScales();
}

void ArPivotTurn::PinchStep(float fingerDistance) {
    const float spread = basePinchDistance - fingerDistance;
    ScaleFromPinchStart({spread, spread, spread});
}

// In this right-handed space a positive turn about +Y carries the side of the avatars that faces an
// upright camera towards the screen's right, wherever the camera stands: a drag to the right turns
// them with the finger.
void ArPivotTurn::DragStep(glm::vec2 travel) {
    TurnAroundCurrent(swipeTurnSpeed * travel.x * kTurnPerPixel);
}

}  // namespace kelvaro
