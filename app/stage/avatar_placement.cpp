#include "app/stage/avatar_placement.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "app/stage/avatar_bounds.h"
#include "platform/engine/easing.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

// The world axis each arrow steps along, indexed by MoveDirection.
constexpr std::array<glm::vec3, kMoveDirectionCount> kDirectionAxes{
    glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), glm::vec3(-1.0f, 0.0f, 0.0f),
    glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f),  glm::vec3(0.0f, 0.0f, -1.0f)};

// The multiplier as the device shows numbers: the shortest form that reads back exactly ("2", "0.5").
std::string MultiplierLabel(float ratio) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof(digits), ratio).ptr;
    return "\u00d7" + std::string(digits, end);
}

}  // namespace

AvatarPlacement::AvatarPlacement(const Dependencies& dependencies)
    : slots_(RequireRef(dependencies.slots, "the placement needs the model slots")),
      input_(dependencies.input),
      events_(dependencies.events),
      cameraTarget_(RequireRef(dependencies.cameraTarget, "the placement needs the camera target")),
      shadowFloor_(RequireRef(dependencies.shadowFloor, "the placement needs the shadow floor")),
      speedLabel_(RequireRef(dependencies.speedLabel, "the placement needs the speed label")),
      arSession_(dependencies.arSession),
      planeRaycaster_(dependencies.planeRaycaster) {}

void AvatarPlacement::Record(Slot slot, GameObject& avatar) {
    avatars_[slot] = avatar;
    newcomers_.push_back(slot);
}

void AvatarPlacement::PlaceBesideOthers(Slot slot) {
    GameObject* avatar = AvatarIn(slot);
    if (avatar == nullptr) return;
    render::Bounds others;
    for (const Slot other : Slot::All()) {
        const GameObject* neighbour = AvatarIn(other);
        if (other != slot && neighbour != nullptr) others.Encapsulate(AvatarBounds(*neighbour));
    }
    const render::Bounds own = AvatarBounds(*avatar);
    if (others.empty || own.empty) return;
    // Shift the box so that its left side lies the gap to the right of the others.
    Transform& placed = avatar->transform();
    const glm::vec3 at = placed.position();
    placed.SetPosition({at.x + others.max.x + kGapShare * own.size().x - own.min.x,
                        shadowFloor_->transform().position().y, at.z - own.center().z});
    if (slot == slots_->current()) GlideCameraToAvatar();
}

GameObject* AvatarPlacement::AvatarIn(Slot slot) const {
    return avatars_[slot].Get();
}

GameObject* AvatarPlacement::CurrentAvatar() const {
    return AvatarIn(slots_->current());
}

void AvatarPlacement::Update() {
    for (const Slot slot : std::exchange(newcomers_, {})) PlaceBesideOthers(slot);
    TrackFingersFromInterface();
    GameObject* avatar = CurrentAvatar();
    if (avatar == nullptr) return;
    MoveByHeldArrows(*avatar);
    if (arDragPlacement_ && IsArModeOn()) PlaceOnTouchedPlane(*avatar);
}

void AvatarPlacement::MoveByHeldArrows(GameObject& avatar) const {
    const float step = kStep * speedMultiplier_;
    glm::vec3 position = avatar.transform().position();
    for (const MoveDirection direction : kMoveDirections) {
        if (held_[Index(direction)]) position += step * kDirectionAxes[Index(direction)];
    }
    avatar.transform().SetPosition(position);
}

bool AvatarPlacement::IsArModeOn() const {
    const Component* session = arSession_.Get();
    return session != nullptr && session->enabled();
}

void AvatarPlacement::TrackFingersFromInterface() {
    for (int i = 0; i < input_.touchCount(); ++i) {
        const Touch& touch = input_.GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            // A finger id may come back after its finger lifted unseen (while this was disabled).
            std::erase(fingersFromInterface_, touch.fingerId);
            if (events_.IsPointerOverUI(touch.fingerId)) fingersFromInterface_.push_back(touch.fingerId);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            std::erase(fingersFromInterface_, touch.fingerId);
        }
    }
}

bool AvatarPlacement::IsFromInterface(const Touch& touch) const {
    return std::find(fingersFromInterface_.begin(), fingersFromInterface_.end(), touch.fingerId) !=
           fingersFromInterface_.end();
}

void AvatarPlacement::PlaceOnTouchedPlane(GameObject& avatar) {
    if (input_.touchCount() == 0) return;
    const Touch& touch = input_.GetTouch(0);
    if (events_.IsPointerOverUI(touch.fingerId) || IsFromInterface(touch)) return;
    if (touch.phase != TouchPhase::Moved && !input_.pointer().pressedThisFrame) return;
    ar::ArPlaneRaycaster* raycaster = planeRaycaster_.Get();
    if (raycaster == nullptr || !raycaster->Raycast(touch.position, hits_)) return;
    const glm::vec3 floor = hits_.front().posePosition;
    avatar.transform().SetPosition(floor);
    shadowFloor_->transform().SetPosition(floor);
}

void AvatarPlacement::CycleMoveSpeed() {
    // Only this operation changes the multiplier, so it is always one of the three.
    if (speedMultiplier_ == 1.0f) {
        speedMultiplier_ = 2.0f;
    } else if (speedMultiplier_ == 2.0f) {
        speedMultiplier_ = 0.5f;
    } else {
        speedMultiplier_ = 1.0f;
    }
    speedLabel_->text = MultiplierLabel(speedMultiplier_);
}

void AvatarPlacement::ResetHeight() {
    GameObject* avatar = CurrentAvatar();
    if (avatar == nullptr) return;
    glm::vec3 position = avatar->transform().position();
    position.y = 0.0f;
    avatar->transform().SetPosition(position);
}

void AvatarPlacement::ResetPosition() {
    GameObject* avatar = CurrentAvatar();
    if (avatar == nullptr) return;
    avatar->transform().SetPosition(glm::vec3(0.0f));
    GlideCameraToAvatar();
}

void AvatarPlacement::ResetAllHeights() {
    for (const Ref<GameObject>& entry : avatars_) {
        GameObject* avatar = entry.Get();
        if (avatar == nullptr) continue;
        glm::vec3 position = avatar->transform().position();
        position.y = 0.0f;
        avatar->transform().SetPosition(position);
    }
}

void AvatarPlacement::GlideCameraToAvatar() {
    GameObject* avatar = CurrentAvatar();
    if (avatar == nullptr) return;
    scene().tweens().MoveTo(*cameraTarget_, avatar->transform().position(), kGlideSeconds,
                            EaseType::InOutQuart);
}

}  // namespace kelvaro
