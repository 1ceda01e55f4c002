#include "app/stage/pinch_scale.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro {

PinchScale::PinchScale(const AvatarPlacement& placement, const Input& input)
    : placement_(placement), input_(input) {}

void PinchScale::Update() {
    if (!scaling_ || input_.touchCount() < 2) return;
    GameObject* avatar = placement_->CurrentAvatar();
    if (avatar == nullptr) return;
    const Touch& first = input_.GetTouch(0);
    const Touch& second = input_.GetTouch(1);
    if (second.phase == TouchPhase::Began) beforePoint = {first.position, second.position};
    if (second.phase != TouchPhase::Moved) return;
    nowPoint = {first.position, second.position};
    const float spread =
        glm::distance(nowPoint[0], nowPoint[1]) - glm::distance(beforePoint[0], beforePoint[1]);
    const float change = spread * kPinchSpeed * scene().time().deltaTime;
    avatar->transform().SetLocalScale(avatar->transform().localScale() + glm::vec3(change));
    beforePoint = nowPoint;
}

void PinchScale::ResetScale() {
    if (!scaling_) return;
    if (GameObject* avatar = placement_->CurrentAvatar()) avatar->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace kelvaro
