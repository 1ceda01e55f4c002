// The pose menu's sides and the switch between the preset-pose and the original-pose interface.
#include "app/posing/pose_library.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

struct MenuSideLayout {
    glm::vec2 anchor;              // the corner of the parent the menu is anchored to
    glm::vec2 menuPosition;        // from that corner
    glm::vec2 cameraAreaPosition;  // the camera control area moves to the other side
    float mixValue;                // the mix slider shows the side being chosen
};

constexpr MenuSideLayout kLeftSide{{0.0f, 1.0f}, {195.0f, -287.9f}, {570.0f, -450.0f}, 0.0f};
constexpr MenuSideLayout kRightSide{{1.0f, 1.0f}, {-195.0f, -287.9f}, {-570.0f, -450.0f}, 1.0f};

// The original-pose note's font size: the Japanese note has fewer, denser lines.
constexpr float kNoteFontSizeJapanese = 13.0f;
constexpr float kNoteFontSizeEnglish = 11.0f;

// The original-pose pieces that make sense in AR mode, where poses cannot be edited.
constexpr size_t kFirstArPiece = 2;
constexpr size_t kLastArPiece = 3;

void EnableIfPresent(const OptionalRef<Component>& control, bool enabled) {
    if (Component* present = control.Get()) present->SetEnabled(enabled);
}

void SetShown(const OptionalRef<GameObject>& object, bool shown) {
    if (GameObject* present = object.Get()) present->SetActive(shown);
}

void SetShown(const std::vector<Ref<GameObject>>& pieces, bool shown) {
    for (const Ref<GameObject>& piece : pieces) piece->SetActive(shown);
}

}  // namespace

void PoseLibrary::PressSideButton(PoseMenuSide side) {
    if (openSide_ == side) {
        CloseMenu();
        return;
    }
    const bool wasClosed = openSide_ == PoseMenuSide::None;
    OpenMenu(side);
    if (wasClosed) {
        // The menu covers part of the stage: touches there must not turn the camera.
        EnableIfPresent(cameraControls_.viewer, false);
        EnableIfPresent(cameraControls_.arPivot, false);
        SetShown(controls_.hideInterfaceButton, false);
    }
}

void PoseLibrary::OpenMenu(PoseMenuSide side) {
    const MenuSideLayout& layout = side == PoseMenuSide::Left ? kLeftSide : kRightSide;
    controls_.menu->SetActive(true);
    openSide_ = side;
    menuRect_->anchorMin = layout.anchor;
    menuRect_->anchorMax = layout.anchor;
    menuRect_->anchoredPosition = layout.menuPosition;
    controls_.mixSlider->SetValue(layout.mixValue);
    controls_.cameraControlArea->transform().SetLocalPosition({layout.cameraAreaPosition, 0.0f});
}

void PoseLibrary::CloseMenu() {
    HideMenu();
    EnableIfPresent(IsStageInArMode() ? cameraControls_.arPivot : cameraControls_.viewer, true);
    SetShown(controls_.hideInterfaceButton, true);
}

void PoseLibrary::HideMenu() {
    controls_.menu->SetActive(false);
    openSide_ = PoseMenuSide::None;
}

bool PoseLibrary::IsStageInArMode() const {
    return isArMode_ && isArMode_();
}

void PoseLibrary::ShowPresetInterface() {
    SetShown(controls_.presetPieces, true);
    SetShown(controls_.originalPieces, false);
    mixer_->ShowPlayStopButton();
    CurrentPoses().showsOriginalInterface = false;
}

void PoseLibrary::ShowOriginalInterface() {
    SetShown(controls_.presetPieces, false);
    SetShown(controls_.originalPieces, false);
    const DeviceLanguage& language = scene().language();
    const bool arMode = IsStageInArMode();
    if (ui::Text* text = controls_.note.Get()) {
        text->text = TextIn(language, arMode ? InterfaceText::ArPoseNote : InterfaceText::ViewerPoseNote);
        text->fontSize = language.IsJapanese() ? kNoteFontSizeJapanese : kNoteFontSizeEnglish;
    }
    for (size_t i = 0; i < controls_.originalPieces.size(); ++i) {
        if (!arMode || (i >= kFirstArPiece && i <= kLastArPiece))
            controls_.originalPieces[i]->SetActive(true);
    }
    CurrentPoses().showsOriginalInterface = true;
}

void PoseLibrary::ShowInterfaceModeOf(Slot slot) {
    if (poses_[slot].showsOriginalInterface) {
        ShowOriginalInterface();
    } else {
        ShowPresetInterface();
    }
}

}  // namespace kelvaro
