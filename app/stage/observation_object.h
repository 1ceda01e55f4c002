// The AR-mode counterpart of the orbit camera: there the camera is the device itself, so a one-finger
// drag turns all avatars around the current one and a pinch scales all of them.
//
// On top of the shared drag and pinch reading (observation_gesture.h):
//   - automatic turn: RotateAroundModel by frame time × autoRotateSpeed, as a slow drag to the right;
//   - pinch: when a pinch begins every present avatar's local scale is stored (GetAllModelScale); each
//     step sets them to the stored scale minus (basePinchDistance − current distance) × scaleRatio on
//     every axis, so spreading the fingers enlarges them by 0.001 per pixel and pinching shrinks them,
//     with no bound at zero or below;
//   - drag: RotateAroundModel by swipeTurnSpeed × dx × 0.01 degrees, so that the avatars turn with the
//     finger; vertical movement is ignored.
// It acts on the five slots of ModelPlace.ModelObject and the current slot of ModelSlots; empty
// slots (nothing filed, or the avatar deleted) are skipped, and without those components nothing moves.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "app/slots/model_slots.h"
#include "app/stage/model_place.h"
#include "app/stage/observation_gesture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class ObservationObject : public ObservationGesture {
public:
    // Per slot: the local scale when the current pinch began.
    std::array<glm::vec3, kSlotCount> model_localScale_array{
        glm::vec3(1.0f), glm::vec3(1.0f), glm::vec3(1.0f), glm::vec3(1.0f), glm::vec3(1.0f)};
    float scaleRatio = 0.001f;  // scale change per pixel of pinch
    Ref<ModelPlace> _modelPlace;
    Ref<ModelSlots> _modelNumberManager;

    // Turns every present avatar, in slot order, by `angle` degrees about the world vertical axis through
    // the current avatar's world position: positions and orientations alike, so the group turns as a
    // whole. Does nothing when the current slot is empty.
    void RotateAroundModel(float angle);
    // Stores every present avatar's local scale in model_localScale_array.
    void GetAllModelScale();
    // Every present avatar's local scale becomes its stored scale − _scaleValue × scaleRatio, per axis.
    void SetAllModelScale(glm::vec3 _scaleValue);

protected:
    void AutoTurn(float seconds) override;
    void BeginPinch() override;
    void PinchStep(float fingerDistance) override;
    void DragStep(glm::vec2 travel) override;

private:
    GameObject* ModelIn(int slot) const;
    GameObject* CurrentModel() const;
};

}  // namespace kelvaro
