#include "app/stage/observation_object.h"

#include "platform/engine/transform.h"

namespace kelvaro {
namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

}  // namespace

GameObject* ObservationObject::ModelIn(int slot) const {
    if (!_modelPlace || slot < 0 || slot >= kSlotCount) return nullptr;
    return _modelPlace->ModelObject[static_cast<size_t>(slot)].Get();
}

GameObject* ObservationObject::CurrentModel() const {
    return _modelNumberManager ? ModelIn(_modelNumberManager->current().number()) : nullptr;
}

void ObservationObject::RotateAroundModel(float angle) {
    const GameObject* current = CurrentModel();
    if (current == nullptr) return;
    const glm::vec3 centre = current->transform().position();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (GameObject* model = ModelIn(slot)) model->transform().RotateAround(centre, kWorldUp, angle);
    }
}

void ObservationObject::GetAllModelScale() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const GameObject* model = ModelIn(slot)) {
            model_localScale_array[static_cast<size_t>(slot)] = model->transform().localScale();
        }
    }
}

void ObservationObject::SetAllModelScale(glm::vec3 _scaleValue) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (GameObject* model = ModelIn(slot)) {
            model->transform().SetLocalScale(model_localScale_array[static_cast<size_t>(slot)] -
                                             _scaleValue * scaleRatio);
        }
    }
}

// The same turn as a steady drag to the right.
void ObservationObject::AutoTurn(float seconds) {
    RotateAroundModel(seconds * autoRotateSpeed);
}

void ObservationObject::BeginPinch() {
    GetAllModelScale();
}

void ObservationObject::PinchStep(float fingerDistance) {
    const float spread = basePinchDistance - fingerDistance;
    SetAllModelScale({spread, spread, spread});
}

// In this right-handed space a positive turn about +Y carries the side of the avatars that faces an
// upright camera towards the screen's right, wherever the camera stands: a drag to the right turns
// them with the finger.
void ObservationObject::DragStep(glm::vec2 travel) {
    RotateAroundModel(swipeTurnSpeed * travel.x * kTurnPerPixel);
}

}  // namespace kelvaro
