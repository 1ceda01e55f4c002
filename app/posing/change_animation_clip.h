// The posing component's pose library: it fills the two clip places of each slot's animation
// controller, "StartClip" (the left pose) and "EndClip" (the right pose), which the pose mixer blends.
//
// - The pose menu opens on the left or the right side (the side buttons) and shows one preset category
//   at a time: its first n pose buttons, labelled "<category label>-01" …, and a random button. A
//   chosen pose goes to the open side's clip place, moves the mix slider to that side's end and names
//   the side's pose button after it. With the menu closed a chosen pose changes no clip.
// - Replacing a clip keeps every layer's state and playback position.
// - A model filed in the current slot (SetVroidAnimator) gets its own clip-override controller and two
//   random standing poses (never standing poses 7, 16, 21, 24, 25, 26, 33 or 35).
// - The interface switches between the preset-pose pieces and the original-pose pieces with a note in
//   the device's language; each slot remembers which of the two it shows.
// It acts on the current slot of the slot manager (slot 0 when the scene gives none). References the
// scene leaves empty are skipped.
//
// The pose editor and the store of original poses belong to this component too but are not part of it
// yet; nor are the stage's camera controls and mode switch, which it reaches through the optional
// references below.
#pragma once

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/humanoid/animation_clip.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/animator_override_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kelvaro {

class AnimationMixManager;
class ButtonLanguageManager;

enum class POSE_BUTTON_TYPE { LEFT_POSE_BUTTON = 0, RIGHT_POSE_BUTTON = 1, NONE = 2 };

using PoseClipList = std::vector<std::shared_ptr<const AnimationClip>>;

inline constexpr int kPoseButtonCount = 60;

class ChangeAnimationClip : public Component {
public:
    // Pose categories 0–16, each at most kPoseButtonCount clips long.
    PoseClipList standing1PoseClip;
    PoseClipList standing2PoseClip;
    PoseClipList standing3PoseClip;
    PoseClipList crouchingPoseClip;
    PoseClipList standingkneePoseClip;
    PoseClipList sitPoseClip;
    PoseClipList chairPoseClip;
    PoseClipList falldownPoseClip;
    PoseClipList sleepyPoseClip;
    PoseClipList gymnasticPoseClip;
    PoseClipList restPoseClip;
    PoseClipList groundPoseClip;
    PoseClipList tread_onPoseClip;
    PoseClipList apologizePoseClip;
    PoseClipList grabPoseClip;
    PoseClipList jumpPoseClip;
    PoseClipList flyPoseClip;

    // Per slot; entry 0 is the model the scene holds at start, if any.
    std::array<Ref<Animator>, kSlotCount> anim;
    std::array<std::shared_ptr<AnimatorOverrideController>, kSlotCount> overrideController;
    std::string overrideClipName;  // the place the next ChangeClip writes
    POSE_BUTTON_TYPE pose_button = POSE_BUTTON_TYPE::NONE;
    std::string poseText;  // label of the pose button chosen last
    static constexpr int DefaultLeftStangingPoseNumber = 0;

    std::array<Ref<ui::Button>, kPoseButtonCount> poseButtonManager_array;
    Ref<ui::Button> randomButtonManager;
    Ref<ui::Button> poseCatalogButton;
    Ref<ui::Button> leftPoseButtonManager;
    Ref<ui::Button> rightPoseButtonManager;
    Ref<ui::Slider> mixSlider;

    Ref<GameObject> poseMenuParent_ob;                  // carries the menu's RectTransform
    glm::vec2 poseMenuLeftPosition{195.0f, -287.9f};    // anchored to the parent's top-left corner
    glm::vec2 poseMenuRightPosition{-195.0f, -287.9f};  // anchored to the parent's top-right corner
    Ref<GameObject> cameraControlArea;
    glm::vec2 cameraControlAreaLeftPosition{570.0f, -450.0f};
    glm::vec2 cameraControlAreaRightPosition{-570.0f, -450.0f};
    Ref<GameObject> uiHiddenButton_ob;

    std::vector<Ref<GameObject>> presetPoseUIElements;
    std::vector<Ref<GameObject>> originalPoseUIElements;  // in AR mode only pieces 2 and 3 show
    Ref<ui::Text> noteTextSecond;
    std::array<bool, kSlotCount> isPoseUI{};

    // The viewer's camera control and the AR pivot control: disabled while the menu is open.
    Ref<Component> observationCamera;
    Ref<Component> _observationObject;
    // Asks the stage's mode switch whether it is in AR mode; unset, the stage counts as the 3D viewer.
    std::function<bool()> isARMode;

    Ref<ButtonLanguageManager> buttonLanguageManager;
    Ref<AnimationMixManager> _animationMixManager;
    Ref<ModelSlots> _modelNumberManager;

    // The clip list of category 0–16, or nullptr for any other number.
    PoseClipList* PoseClipsOfCategory(int category);

    void SetPoseNameAndMethod(int number);
    void SetPose(int number, const PoseClipList& clips);
    void RandomSetPose(const PoseClipList& clips);
    void ChangeClip(std::shared_ptr<const AnimationClip> clip);
    void SetDefaultLeftPose();
    void SetDefaultRightPose();
    // A model has been filed in the current slot with this animation controller: wrap it in the
    // slot's clip-override controller and give it its first poses.
    void SetVroidAnimator(Animator& animator);

    void ChangePosePanelLeftButton();
    void ChangePosePanelRightButton();
    // Closes the menu without touching the camera controls or the hide-interface button.
    void ChangePoseButtonTypeIsNone();

    void ChangePresetPoseUI();
    void ChangeOriginalPoseUI();
    // Restores slot `number`'s interface mode.
    void SetPoseOrNormalUI(int number);

protected:
    void Start() override;

private:
    int CurrentSlot() const;
    void WrapInOverrideController(int slot, Animator& animator);
    // Points overrideClipName at the open side's place; false while the menu is closed.
    bool SelectOpenSidePlace();
    void MoveMixSliderToOpenSide();
    const Ref<ui::Button>& OpenSidePoseButton() const;
    void SetDefaultPose(const char* clipPlace);
    size_t DrawDefaultStandingPose();

    void PressSideButton(POSE_BUTTON_TYPE side);
    void OpenMenu(POSE_BUTTON_TYPE side);
    void CloseMenu();
    bool IsStageInARMode() const;

    Ref<ui::RectTransform> poseMenuRect_;
};

}  // namespace kelvaro
