// The posing component's pose library: it fills the two clip places of each slot's animation
// controller, "StartClip" (the left pose) and "EndClip" (the right pose), which the pose mixer blends.
//
// - The pose menu opens on the left or the right side (the side buttons) and shows one preset category
//   at a time: its first n pose buttons, labelled "<category label>-01" …, and a random button. A
//   chosen pose goes to the open side's clip place, moves the mix slider to that side's end and names
//   the side's pose button after it. With the menu closed a chosen pose changes no clip. Each slot keeps
//   the names of its two chosen poses, and the pose buttons show the current slot's ("Pose L" / "Pose R",
//   in the device language, for a side whose pose was not chosen in the menu: a model's first poses, an
//   empty slot).
// - Replacing a clip keeps every layer's state and playback position.
// - A model filed in the current slot (AdoptAvatar) gets its own clip-override controller and two
//   random standing poses (never standing poses 7, 16, 21, 24, 25, 26, 33 or 35).
// - The interface switches between the preset-pose pieces and the original-pose pieces with a note in
//   the device's language; each slot remembers which of the two it shows, and choosing a slot shows its
//   mode again.
// It acts on the current slot.
//
// The pose editor (pose_editor.h) and the store of original poses (original_pose_store.h) sit beside it on
// the same object and reach it through its operations; the stage's camera controls and mode switch are not
// part of it, it reaches them through optional references and a query.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/posing/pose_mixer.h"
#include "app/slots/model_slots.h"
#include "app/slots/per_slot.h"
#include "app/ui/button_language.h"
#include "app/ui/pose_category.h"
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

// The side the pose menu is open on.
enum class PoseMenuSide { Left, Right, None };

using PoseClipList = std::vector<std::shared_ptr<const AnimationClip>>;
// Indexed by Index(PoseCategory).
using PoseCategoryClips = std::array<PoseClipList, kPoseCategoryCount>;

inline constexpr size_t kPoseButtonCount = 60;

class PoseLibrary : public Component {
public:
    struct Controls {
        std::array<Ref<ui::Button>, kPoseButtonCount> poseButtons;
        Ref<ui::Button> randomButton;
        Ref<ui::Button> catalogueButton;
        Ref<ui::Button> leftPoseButton;
        Ref<ui::Button> rightPoseButton;
        Ref<ui::Slider> mixSlider;
        Ref<GameObject> menu;  // carries the menu's RectTransform
        // The viewer camera takes the touches inside it; it moves to the side opposite the menu.
        Ref<GameObject> cameraControlArea;
        std::vector<Ref<GameObject>> presetPieces;
        std::vector<Ref<GameObject>> originalPieces;  // in AR mode only pieces 2 and 3 show
        OptionalRef<GameObject> hideInterfaceButton;
        OptionalRef<ui::Text> note;
    };
    struct Dependencies {
        Ref<ModelSlots> slots;
        Ref<ButtonLanguage> language;
        Ref<PoseMixer> mixer;
        // Asks the stage's mode switch whether it is in AR mode; empty, the stage counts as the 3D viewer.
        std::function<bool()> isArMode;
        // A model the scene holds in slot 0 from the start, posed when the component starts.
        OptionalRef<Animator> startingAvatar;
    };
    // The viewer's camera control and the AR pivot control: switched off while the menu is open.
    struct CameraControls {
        OptionalRef<Component> viewer;
        OptionalRef<Component> arPivot;
    };

    // Each category at most kPoseButtonCount clips long.
    PoseLibrary(PoseCategoryClips clips, Controls controls, Dependencies dependencies);

    // Optional: the camera controls are made after this component; without them the menu turns none off.
    void SetCameraControls(const CameraControls& cameraControls);

    const PoseClipList& clips(PoseCategory category) const { return clips_[Index(category)]; }
    const Ref<Animator>& avatarOf(Slot slot) const { return poses_[slot].avatar; }
    const std::shared_ptr<AnimatorOverrideController>& clipPlacesOf(Slot slot) const {
        return poses_[slot].clipPlaces;
    }
    bool showsOriginalInterface(Slot slot) const { return poses_[slot].showsOriginalInterface; }
    // The label of the pose button chosen last.
    const std::string& chosenPoseLabel() const { return chosenPoseLabel_; }
    PoseMenuSide openSide() const { return openSide_; }
    const Ref<ui::Button>& SideButton(PoseMenuSide side) const;

    // Shows the category's pose buttons and binds them and the random button to its clips.
    void ShowCategory(PoseCategory category);
    // Puts the clip in the current slot's clip place ("StartClip" or "EndClip").
    void PlaceClip(const char* clipPlace, std::shared_ptr<const AnimationClip> clip);
    // A random standing pose in each clip place of the current slot.
    void PlaceDefaultPoses();
    // A model has been filed in the current slot with this animation controller: wrap it in the
    // slot's clip-override controller and give it its first poses.
    void AdoptAvatar(Animator& animator);

    // The open side's button closes the menu; the other side's button opens it there (or switches to it).
    void PressSideButton(PoseMenuSide side);
    // Closes the menu without touching the camera controls or the hide-interface button.
    void HideMenu();

    void ShowPresetInterface();
    void ShowOriginalInterface();

protected:
    void Start() override;

private:
    struct SlotPoses {
        Ref<Animator> avatar;
        std::shared_ptr<AnimatorOverrideController> clipPlaces;
        bool showsOriginalInterface = false;
        std::array<std::string, 2> sideLabels;  // left, right; empty: no pose chosen in the menu
    };

    SlotPoses& CurrentPoses() { return poses_[modelSlots_->current()]; }
    void ApplyListedPose(size_t index, const PoseClipList& clips);
    void ApplyRandomPose(const PoseClipList& clips);
    void WrapInOverrideController(Slot slot, Animator& animator);
    // The open side's clip place, or nullptr while the menu is closed.
    const char* OpenSidePlace() const;
    void MoveMixSliderToOpenSide();
    size_t DrawDefaultStandingPose();

    void OpenMenu(PoseMenuSide side);
    void CloseMenu();
    bool IsStageInArMode() const;
    void ShowInterfaceModeOf(Slot slot);
    // Labels the pose buttons with the slot's chosen poses and refreshes them.
    void ShowSideLabelsOf(Slot slot);
    // Keeps the open side's label as the current slot's, and shows it.
    void KeepOpenSideLabel();

    PoseCategoryClips clips_;
    Controls controls_;
    Ref<ModelSlots> modelSlots_;
    Ref<ButtonLanguage> language_;
    Ref<PoseMixer> mixer_;
    std::function<bool()> isArMode_;
    OptionalRef<Animator> startingAvatar_;
    CameraControls cameraControls_;
    Ref<ui::RectTransform> menuRect_;

    PerSlot<SlotPoses> poses_;
    PoseMenuSide openSide_ = PoseMenuSide::None;
    std::string chosenPoseLabel_;
};

}  // namespace kelvaro
