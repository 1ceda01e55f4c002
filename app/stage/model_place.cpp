#include "app/stage/model_place.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/engine/easing.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

// The multiplier as the device shows numbers: the shortest form that reads back exactly ("2", "0.5").
std::string MultiplierLabel(float ratio) {
    char digits[32];
    // Without a precision argument to_chars writes the shortest round-trip form and no terminating
    // zero, so the string is built from the range up to the returned end.
    const auto end = std::to_chars(digits, digits + sizeof(digits), ratio).ptr;
    return "\u00d7" + std::string(digits, end);
}

}  // namespace

void ModelPlace::Start() {
    planeRaycaster_ = gameObject().GetComponent<ArPlaneRaycaster>();
}

void ModelPlace::Update() {
    // Runs before the empty-slot return because Began is reported only once per touch: skipped
    // here, a finger that went down on a button would later count as a stage finger.
    TrackFingersFromInterface();
    GameObject* model = CurrentModel();
    if (model == nullptr) return;
    MoveByHeldArrows(*model);
    // Placement sets an absolute position, so in a frame with a plane hit it overrides the arrow
    // step just made.
    if (isMoveModel && IsArModeOn()) PlaceOnTouchedPlane(*model);
}

GameObject* ModelPlace::ModelInSlot(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return ModelObject[static_cast<size_t>(slot)].Get();
}

GameObject* ModelPlace::CurrentModel() const {
    return _modelNumberManager ? ModelInSlot(_modelNumberManager->current().number()) : nullptr;
}

void ModelPlace::MoveByHeldArrows(GameObject& model) const {
    // At multiplier 2 a held arrow moves 0.01 × 2 = 0.02 units a frame; opposite arrows held
    // together cancel out.
    const float step = moveSpeed * moveSpeedRatio_;
    glm::vec3 position = model.transform().position();
    if (isUpModel) position.y += step;
    if (isDownModel) position.y -= step;
    if (isLeftModel) position.x -= step;
    if (isRightModel) position.x += step;
    if (isBackModel) position.z += step;
    if (isFrontModel) position.z -= step;
    model.transform().SetPosition(position);
}

bool ModelPlace::IsArModeOn() const {
    return arSession && arSession->enabled();
}

void ModelPlace::TrackFingersFromInterface() {
    if (input == nullptr) return;
    for (int i = 0; i < input->touchCount(); ++i) {
        const Touch& touch = input->GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            // A finger id may come back after its finger lifted unseen (while this was disabled).
            std::erase(fingersFromInterface_, touch.fingerId);
            // Asked only when the finger goes down, so its id stays listed after it slides off the
            // element.
            if (eventSystem != nullptr && eventSystem->IsPointerOverUI(touch.fingerId)) {
                fingersFromInterface_.push_back(touch.fingerId);
            }
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            std::erase(fingersFromInterface_, touch.fingerId);
        }
    }
}

bool ModelPlace::IsFromInterface(const Touch& touch) const {
    return std::find(fingersFromInterface_.begin(), fingersFromInterface_.end(), touch.fingerId) !=
           fingersFromInterface_.end();
}

void ModelPlace::PlaceOnTouchedPlane(GameObject& model) {
    if (input == nullptr || input->touchCount() == 0) return;
    const Touch& touch = input->GetTouch(0);
    // The live test catches a finger that began on the stage and slid onto an element; the list
    // catches the reverse.
    const bool overInterface = eventSystem != nullptr && eventSystem->IsPointerOverUI(touch.fingerId);
    if (overInterface || IsFromInterface(touch)) return;
    // A resting finger casts no ray, so arrow steps made meanwhile are not undone.
    if (touch.phase != TouchPhase::Moved && !input->pointer().pressedThisFrame) return;
    if (!planeRaycaster_ || !planeRaycaster_->Raycast(touch.position, hitList)) return;
    const glm::vec3 floor = hitList.front().posePosition;
    model.transform().SetPosition(floor);
    if (shadowPlane) shadowPlane->transform().SetPosition(floor);
}

// Comparing floats with == is reliable here: 1, 2 and 0.5 are exact in binary and are assigned,
// never computed.
void ModelPlace::ChangeMoveSpeed() {
    // Only this operation changes the multiplier, so it is always one of the three.
    if (moveSpeedRatio_ == 1.0f) {
        moveSpeedRatio_ = 2.0f;
    } else if (moveSpeedRatio_ == 2.0f) {
        moveSpeedRatio_ = 0.5f;
    } else {
        moveSpeedRatio_ = 1.0f;
    }
    if (moveSpeedRatioText) moveSpeedRatioText->text = MultiplierLabel(moveSpeedRatio_);
}

void ModelPlace::ResetY_Position() {
    GameObject* model = CurrentModel();
    if (model == nullptr) return;
    glm::vec3 position = model->transform().position();
    position.y = 0.0f;
    model->transform().SetPosition(position);
}

void ModelPlace::ResetXYZ_Position() {
    GameObject* model = CurrentModel();
    if (model == nullptr) return;
    model->transform().SetPosition(glm::vec3(0.0f));
    // Must follow the move: the glide's target is read from the avatar's position, so calling this
    // first would aim at the old place.
    SetCameraAtModel();
}

void ModelPlace::AllModelYReset_Position() {
    for (const Ref<GameObject>& model : ModelObject) {
        if (!model) continue;
        glm::vec3 position = model->transform().position();
        position.y = 0.0f;
        model->transform().SetPosition(position);
    }
}

void ModelPlace::SetCameraAtModel() {
    GameObject* model = CurrentModel();
    if (model == nullptr || !ObservationCameraObject_ob) return;
    scene().tweens().MoveTo(*ObservationCameraObject_ob, model->transform().position(), cameraSpeed,
                            EaseType::InOutQuart);
}

}  // namespace kelvaro
