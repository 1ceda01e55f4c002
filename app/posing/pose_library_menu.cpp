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

struct OriginalPoseNote {
    const char* text;
    float fontSize;
};

constexpr OriginalPoseNote kArNoteJapanese{"Note \nポーズ編集は 3D Viewer モードにて可能です。", 13.0f};
constexpr OriginalPoseNote kArNoteEnglish{"Note \nPose editing is possible in 3D viewer mode.", 11.0f};
constexpr OriginalPoseNote kViewerNoteJapanese{
    "Note \n角度不一致が発生するため\n回転調整無し状態でのポーズ編集開始を推奨", 13.0f};
constexpr OriginalPoseNote kViewerNoteEnglish{
    "Note \nIt is recommended to start pose editing \nwithout rotation adjustment because \nangle mismatch "
    "will occur.",
    11.0f};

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
    const bool japanese = scene().language().IsJapanese();
    const bool arMode = IsStageInArMode();
    const OriginalPoseNote& note = arMode ? (japanese ? kArNoteJapanese : kArNoteEnglish)
                                          : (japanese ? kViewerNoteJapanese : kViewerNoteEnglish);
    if (ui::Text* text = controls_.note.Get()) {
        text->text = note.text;
        text->fontSize = note.fontSize;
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
