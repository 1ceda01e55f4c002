// The AR-mode counterpart of the orbit camera: there the camera is the device itself, so a one-finger
// drag turns all avatars around the current one and a pinch scales all of them.
//
// On top of the shared drag and pinch reading (observation_gesture.h):
//   - automatic turn: TurnAroundCurrent by frame time × autoRotateSpeed, as a slow drag to the right;
//   - pinch: when a pinch begins every present avatar's local scale is stored (StorePinchStartScales);
//     each step sets them to the stored scale minus (basePinchDistance − current distance) × scaleRatio
//     on every axis, so spreading the fingers enlarges them by 0.001 per pixel and pinching shrinks them,
//     with no bound at zero or below;
//   - drag: TurnAroundCurrent by swipeTurnSpeed × dx × 0.01 degrees, so that the avatars turn with the
//     finger; vertical movement is ignored.
// It acts on the avatars of the placement table and the current slot; empty slots (nothing filed, or the
// avatar deleted) are skipped.
#pragma once

#include <glm/glm.hpp>

#include "app/slots/per_slot.h"
#include "app/slots/slot.h"
#include "app/stage/avatar_placement.h"
#include "app/stage/observation_gesture.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class ArPivotTurn : public ObservationGesture {
public:
    ArPivotTurn(const AvatarPlacement& placement, const Input& input);

    float scaleRatio = 0.001f;  // scale change per pixel of pinch

    // The slot's local scale when the current pinch began (1 until a pinch stores one).
    glm::vec3 pinchStartScale(Slot slot) const { return pinchStartScales_[slot]; }

    // Turns every present avatar, in slot order, by `angle` degrees about the world vertical axis through
    // the current avatar's world position: positions and orientations alike, so the group turns as a
    // whole. Does nothing when the current slot is empty.
    void TurnAroundCurrent(float angle);
    // Stores every present avatar's local scale as its pinch-start scale.
    void StorePinchStartScales();
    // Every present avatar's local scale becomes its pinch-start scale − shrink × scaleRatio, per axis.
    void ScaleFromPinchStart(glm::vec3 shrink);

protected:
    void AutoTurn(float seconds) override;
    void BeginPinch() override;
    void PinchStep(float fingerDistance) override;
    void DragStep(glm::vec2 travel) override;

private:
    Ref<const AvatarPlacement> placement_;
    PerSlot<glm::vec3> pinchStartScales_{glm::vec3(1.0f)};
};

}  // namespace kelvaro
