#include "app/shell/vroid_main.h"

#include "app/posing/pose_mixer.h"
#include "app/stage/avatar_placement.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/vrm/vrm_meta.h"

namespace kelvaro {

std::string AvatarNameForSlot(int modelNumber) {
    return "VRoid" + std::to_string(modelNumber);
}

void VRoidMain::OnModelLoaded(const std::optional<std::string>& /*modelId*/, GameObject& go) {
    if (!_modelNumberManager || !vRoidAttacher_cs) {
        LogError("OnModelLoaded: the shell has no slot manager or no set-up; " + go.name() + " is dropped");
        scene().Destroy(go);
        return;
    }
    const int n = _modelNumberManager->current().number();
    if (const std::string reason = vRoidAttacher_cs->CannotSetUpReason(go, n); !reason.empty()) {
        LogWarning("OnModelLoaded: " + go.name() + " cannot be set up (" + reason + "); slot " +
                   std::to_string(n) + " stays empty");
        scene().Destroy(go);
        return;
    }
    FileInSlot(go, n);
    vRoidAttacher_cs->VroidAttacher(go, n);
    ShowSlotFilled(n);
    if (_animationMixManager) _animationMixManager->ShowPlayStopButton();
    if (_modelPlace) _modelPlace->Record(Slot::At(n), go);
    if (transformButton) transformButton->onClick.Invoke();
    SetSlotPicture(go, n);
    if (vRoidCircleSwitcher) vRoidCircleSwitcher->SwitchVRoidCircle(n);
    RecordHubCharacter(n);
}

// Takes the first child again and again, so the loop ends only because Destroy removes the child
// from the container at once.
void VRoidMain::DeleteAllChildren() {
    while (gameObject().childCount() > 0) scene().Destroy(gameObject().child(0));
}

void VRoidMain::FileInSlot(GameObject& go, int n) {
    go.SetParent(&gameObject(), /*keepWorldPlacement=*/true);
    // Turns about the avatar's own axis after the reparenting, so the position it kept is
    // unchanged and only its facing is reversed.
    go.transform().Rotate({0.0f, 1.0f, 0.0f}, 180.0f, Space::Self);
    go.SetName(AvatarNameForSlot(n));
}

void VRoidMain::ShowSlotFilled(int n) {
    const auto slot = static_cast<size_t>(n);
    if (const Ref<ui::Button>& loadButton = vroidReadButton[slot]) loadButton->interactable = false;
    if (const Ref<GameObject>& marker = vRoidImage_ob[slot]) marker->SetActive(true);
}

void VRoidMain::SetSlotPicture(const GameObject& go, int n) {
    const Ref<ui::RawImage>& picture = charactorImage_array[static_cast<size_t>(n)];
    if (!picture) return;
    // The Hub portrait is assigned even when it is null, which clears the texture.
    if (!isVRMImport) picture->texture = HubPortrait();
    // A file without VRM meta (plain glTF) keeps the picture it had.
    if (const auto* meta = go.GetComponent<vrm::VrmMeta>(); meta != nullptr && isVRMImport) {
        picture->texture = meta->thumbnail;
    }
}

// Runs for file imports too, so the records then hold whatever the Hub fields contain at that
// moment; an unset text field is recorded as an empty string.
void VRoidMain::RecordHubCharacter(int n) {
    const auto slot = static_cast<size_t>(n);
    characterTexture_array[slot] = HubPortrait();
    characterName_array[slot] = characterName ? characterName->text : std::string();
    characterPublisherName_array[slot] =
        characterPublisherName ? characterPublisherName->text : std::string();
}

render::TexturePtr VRoidMain::HubPortrait() const {
    return charactorImage ? charactorImage->texture : nullptr;
}

}  // namespace kelvaro
