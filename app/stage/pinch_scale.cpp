#include "app/stage/pinch_scale.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro {

PinchScale::PinchScale(const AvatarPlacement& placement, const Input& input,
                       std::function<bool(glm::vec2)> isOverCurrentAvatar)
    : placement_(placement), input_(input), isOverCurrentAvatar_(std::move(isOverCurrentAvatar)) {}

void PinchScale::Update() {
    if (!scaling_) return;
    GameObject* avatar = placement_->CurrentAvatar();
    if (avatar == nullptr) return;
    ScaleByWheel(*avatar);
    ScaleByFingers(*avatar);
}

void PinchScale::ScaleByWheel(GameObject& avatar) const {
    const float notches = input_.pointer().scrollDelta.y;
    if (notches == 0.0f || !input_.GetKey(Key::Control) || !isOverCurrentAvatar_ ||
        !isOverCurrentAvatar_(input_.pointer().position)) {
        return;
    }
    avatar.transform().SetLocalScale(avatar.transform().localScale() + glm::vec3(notches * kWheelStep));
}

void PinchScale::ScaleByFingers(GameObject& avatar) {
    if (input_.touchCount() < 2) return;
    const Touch& first = input_.GetTouch(0);
    const Touch& second = input_.GetTouch(1);
    if (second.phase == TouchPhase::Began) beforePoint = {first.position, second.position};
    if (second.phase != TouchPhase::Moved) return;
    nowPoint = {first.position, second.position};
    const float spread =
        glm::distance(nowPoint[0], nowPoint[1]) - glm::distance(beforePoint[0], beforePoint[1]);
    const float change = spread * kPinchSpeed * scene().time().deltaTime;
    avatar.transform().SetLocalScale(avatar.transform().localScale() + glm::vec3(change));
    beforePoint = nowPoint;
}

void PinchScale::ResetScale() {
    if (!scaling_) return;
    if (GameObject* avatar = placement_->CurrentAvatar()) avatar->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace kelvaro
