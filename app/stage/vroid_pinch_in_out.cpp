#include "app/stage/vroid_pinch_in_out.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro {

GameObject* VRoidPinchInOut::CurrentModel() const {
    if (!_modelPlace || !_modelNumberManager) return nullptr;
    return _modelPlace->ModelInSlot(_modelNumberManager->current().number());
}

void VRoidPinchInOut::Update() {
    if (!isScaleModel || input == nullptr || input->touchCount() < 2) return;
    GameObject* model = CurrentModel();
    if (model == nullptr) return;
    const Touch& first = input->GetTouch(0);
    const Touch& second = input->GetTouch(1);
    if (second.phase == TouchPhase::Began) beforePoint = {first.position, second.position};
    // While only the first finger moves, beforePoint stays put, so that travel is included in the
    // second finger's next step.
    if (second.phase != TouchPhase::Moved) return;
    nowPoint = {first.position, second.position};
    const float spread =
        glm::distance(nowPoint[0], nowPoint[1]) - glm::distance(beforePoint[0], beforePoint[1]);
    const float change = spread * pinchSpeed * scene().time().deltaTime;
    model->transform().SetLocalScale(model->transform().localScale() + glm::vec3(change));
    // Each step adds only new spread: distances 100, 110, 125 give 10 and then 15, not 25.
    beforePoint = nowPoint;
}

void VRoidPinchInOut::ResetScale() {
    if (!isScaleModel) return;
    if (GameObject* model = CurrentModel()) model->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace kelvaro
