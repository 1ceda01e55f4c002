#include "app/shell/avatar_hand_off.h"

#include "app/posing/pose_mixer.h"
#include "app/stage/avatar_placement.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/vrm/vrm_meta.h"

namespace kelvaro {

std::string AvatarNameForSlot(Slot slot) {
    return "VRoid" + std::to_string(slot.number());
}

AvatarHandOff::AvatarHandOff(const Dependencies& dependencies)
    : setUp_(RequireRef(dependencies.setUp, "the hand-off needs the set-up")),
      slots_(RequireRef(dependencies.slots, "the hand-off needs the slot manager")),
      rings_(RequireRef(dependencies.rings, "the hand-off needs the slot rings")),
      controls_(dependencies.controls),
      afterHandOffButton_(RequireRef(dependencies.afterHandOffButton, "the hand-off needs its button")),
      mixer_(dependencies.mixer),
      placement_(dependencies.placement),
      hub_(dependencies.hub) {
    for (const SlotControls& controls : controls_) {
        RequireRef(controls.loadButton, "the hand-off needs every slot's load button");
        RequireRef(controls.marker, "the hand-off needs every slot's marker");
        RequireRef(controls.picture, "the hand-off needs every slot's picture");
    }
}

void AvatarHandOff::OnModelLoaded(const std::optional<std::string>& /*modelId*/, GameObject& go) {
    const Slot slot = slots_->current();
    if (const std::string reason = setUp_->CannotSetUpReason(go, slot); !reason.empty()) {
        LogWarning("OnModelLoaded: " + go.name() + " cannot be set up (" + reason + "); slot " +
                   std::to_string(slot.number()) + " stays empty");
        scene().Destroy(go);
        return;
    }
    FileInSlot(go, slot);
    setUp_->SetUp(go, slot);
    ShowSlotFilled(slot);
    if (PoseMixer* mixer = mixer_.Get()) mixer->ShowPlayStopButton();
    if (AvatarPlacement* placement = placement_.Get()) placement->Record(slot, go);
    afterHandOffButton_->onClick.Invoke();
    SetSlotPicture(go, slot);
    rings_->ShowOnly(slot);
    RecordHubCharacter(slot);
}

void AvatarHandOff::DestroyAllAvatars() {
    while (gameObject().childCount() > 0) scene().Destroy(gameObject().child(0));
}

void AvatarHandOff::FileInSlot(GameObject& go, Slot slot) {
    go.SetParent(&gameObject(), /*keepWorldPlacement=*/true);
    go.transform().Rotate({0.0f, 1.0f, 0.0f}, 180.0f, Space::Self);
    go.SetName(AvatarNameForSlot(slot));
}

void AvatarHandOff::ShowSlotFilled(Slot slot) {
    controls_[slot].loadButton->interactable = false;
    controls_[slot].marker->SetActive(true);
}

void AvatarHandOff::SetSlotPicture(const GameObject& go, Slot slot) {
    ui::RawImage& picture = *controls_[slot].picture;
    if (source_ == AvatarSource::HubDownload) {
        picture.texture = HubPortrait();
        return;
    }
    // A file without VRM meta (plain glTF) keeps the picture it had.
    if (const auto* meta = go.GetComponent<vrm::VrmMeta>()) picture.texture = meta->thumbnail;
}

void AvatarHandOff::RecordHubCharacter(Slot slot) {
    SlotRecord& record = records_[slot];
    record.portrait = HubPortrait();
    const ui::Text* name = hub_.characterName.Get();
    record.characterName = name != nullptr ? name->text : std::string();
    const ui::Text* publisher = hub_.publisherName.Get();
    record.publisherName = publisher != nullptr ? publisher->text : std::string();
}

render::TexturePtr AvatarHandOff::HubPortrait() const {
    const ui::RawImage* portrait = hub_.portrait.Get();
    return portrait != nullptr ? portrait->texture : nullptr;
}

}  // namespace kelvaro
