// The pose menu's sides and the switch between the preset-pose and the original-pose interface.
#include <string>

#include "app/posing/animation_mix_manager.h"
#include "app/posing/change_animation_clip.h"
#include "app/posing/interface_visibility.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

struct MenuSideLayout {
    glm::vec2 anchor;  // the corner of the parent the menu is anchored to
    float mixValue;    // the mix slider shows the side being chosen
};

struct OriginalPoseNote {
    const char* text;
    float fontSize;
};

constexpr OriginalPoseNote kARNoteJapanese{"Note \nポーズ編集は 3D Viewer モードにて可能です。", 13.0f};
constexpr OriginalPoseNote kARNoteEnglish{"Note \nPose editing is possible in 3D viewer mode.", 11.0f};
constexpr OriginalPoseNote kViewerNoteJapanese{
    "Note \n角度不一致が発生するため\n回転調整無し状態でのポーズ編集開始を推奨", 13.0f};
constexpr OriginalPoseNote kViewerNoteEnglish{
    "Note \nIt is recommended to start pose editing \nwithout rotation adjustment because \nangle mismatch "
    "will occur.",
    11.0f};

// The original-pose pieces that make sense in AR mode, where poses cannot be edited.
constexpr size_t kFirstARPiece = 2;
// Both bounds are inclusive and count from 0 in originalPoseUIElements, so the third and fourth
// pieces are the ones AR mode shows; reordering that list changes which pieces these are.
constexpr size_t kLastARPiece = 3;

}  // namespace

void ChangeAnimationClip::ChangePosePanelLeftButton() {
    PressSideButton(POSE_BUTTON_TYPE::LEFT_POSE_BUTTON);
}

void ChangeAnimationClip::ChangePosePanelRightButton() {
    PressSideButton(POSE_BUTTON_TYPE::RIGHT_POSE_BUTTON);
}

// The open side's button closes the menu; the other side's button opens it there (or switches to it).
void ChangeAnimationClip::PressSideButton(POSE_BUTTON_TYPE side) {
    // With the menu closed, pressing left opens it on the left; pressing right then moves it to
    // the right without closing it, and pressing right again closes it.
    if (pose_button == side) {
        CloseMenu();
        return;
    }
    // Read before OpenMenu, which overwrites pose_button. A switch from one side to the other
    // skips the block below, since the controls were already turned off when the menu first
    // opened.
    const bool wasClosed = pose_button == POSE_BUTTON_TYPE::NONE;
    OpenMenu(side);
    if (wasClosed) {
        // The menu covers part of the stage: touches there must not turn the camera.
        if (observationCamera) observationCamera->SetEnabled(false);
        // Both controls go off whatever the stage mode is, while CloseMenu turns on only the one
        // that fits the mode at that moment.
        if (_observationObject) _observationObject->SetEnabled(false);
        SetShown(uiHiddenButton_ob, false);
    }
}

// Serves both for opening the closed menu and for moving the open one across, so it sets
// everything that depends on the side each time and leaves the camera controls to PressSideButton.
void ChangeAnimationClip::OpenMenu(POSE_BUTTON_TYPE side) {
    const bool left = side == POSE_BUTTON_TYPE::LEFT_POSE_BUTTON;
    const MenuSideLayout layout =
        left ? MenuSideLayout{{0.0f, 1.0f}, 0.0f} : MenuSideLayout{{1.0f, 1.0f}, 1.0f};
    SetShown(poseMenuParent_ob, true);
    pose_button = side;
    // Equal minimum and maximum anchors pin the menu to a single corner without stretching it. The
    // position is measured from that corner, which is why the right side's x is negative: -195
    // lies 195 units inside the right edge.
    if (poseMenuRect_) {
        poseMenuRect_->anchorMin = layout.anchor;
        poseMenuRect_->anchorMax = layout.anchor;
        poseMenuRect_->anchoredPosition = left ? poseMenuLeftPosition : poseMenuRightPosition;
    }
    if (mixSlider) mixSlider->SetValue(layout.mixValue);
    if (cameraControlArea) {
        const glm::vec2 position = left ? cameraControlAreaLeftPosition : cameraControlAreaRightPosition;
        cameraControlArea->transform().SetLocalPosition({position, 0.0f});
    }
}

void ChangeAnimationClip::CloseMenu() {
    SetShown(poseMenuParent_ob, false);
    pose_button = POSE_BUTTON_TYPE::NONE;
    // The mode is asked now, not remembered from the opening, so a menu opened in the viewer and
    // closed in AR mode enables the AR pivot control and leaves the viewer's camera control off.
    const Ref<Component>& cameraControl = IsStageInARMode() ? _observationObject : observationCamera;
    if (cameraControl) cameraControl->SetEnabled(true);
    SetShown(uiHiddenButton_ob, true);
}

// Controls that PressSideButton disabled stay disabled after this call. As pose_button becomes
// NONE, the next press of either side button counts as opening a closed menu.
void ChangeAnimationClip::ChangePoseButtonTypeIsNone() {
    SetShown(poseMenuParent_ob, false);
    pose_button = POSE_BUTTON_TYPE::NONE;
}

bool ChangeAnimationClip::IsStageInARMode() const {
    // The first test keeps an unset function from being called, which would throw
    // std::bad_function_call.
    return isARMode && isARMode();
}

void ChangeAnimationClip::ChangePresetPoseUI() {
    for (const Ref<GameObject>& piece : presetPoseUIElements) SetShown(piece, true);
    // Hiding comes second, so a piece listed in both groups ends up hidden here.
    for (const Ref<GameObject>& piece : originalPoseUIElements) SetShown(piece, false);
    // Runs after the loops, so that showing the whole preset group cannot undo what this call sets
    // on one of its pieces.
    if (_animationMixManager) _animationMixManager->ChangePlayStopButton();
    isPoseUI[static_cast<size_t>(CurrentSlot())] = false;
}

void ChangeAnimationClip::ChangeOriginalPoseUI() {
    for (const Ref<GameObject>& piece : presetPoseUIElements) SetShown(piece, false);
    // Hiding the whole group first makes the result depend on the present mode alone: pieces shown
    // earlier in viewer mode do not linger when this runs again in AR mode.
    for (const Ref<GameObject>& piece : originalPoseUIElements) SetShown(piece, false);
    const bool japanese = scene().language().IsJapanese();
    const bool arMode = IsStageInARMode();
    // Every branch names a constant of the same type, so the reference binds to that constant and
    // no copy is made.
    const OriginalPoseNote& note = arMode ? (japanese ? kARNoteJapanese : kARNoteEnglish)
                                          : (japanese ? kViewerNoteJapanese : kViewerNoteEnglish);
    if (noteTextSecond) {
        noteTextSecond->text = note.text;
        noteTextSecond->fontSize = note.fontSize;
    }
    for (size_t i = 0; i < originalPoseUIElements.size(); ++i) {
        if (!arMode || (i >= kFirstARPiece && i <= kLastARPiece)) SetShown(originalPoseUIElements[i], true);
    }
    isPoseUI[static_cast<size_t>(CurrentSlot())] = true;
}

void ChangeAnimationClip::SetPoseOrNormalUI(int number) {
    if (number < 0 || number >= kSlotCount) {
        LogWarning("SetPoseOrNormalUI: there is no slot " + std::to_string(number));
        return;
    }
    if (isPoseUI[static_cast<size_t>(number)]) {
        ChangeOriginalPoseUI();
    } else {
        ChangePresetPoseUI();
    }
}

}  // namespace kelvaro
