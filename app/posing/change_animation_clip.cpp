// The pose library part of the posing component: categories, listed and random poses, clip changes and
// the first poses of a model. The pose menu's sides and interface modes are in
// change_animation_clip_menu.cpp.
#include "app/posing/change_animation_clip.h"

#include <algorithm>
#include <string>

#include "app/posing/interface_visibility.h"
#include "app/ui/button_language_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/pose_mix_controller.h"

namespace kelvaro {
namespace {

using ClipListField = PoseClipList ChangeAnimationClip::*;

// The position in this table is the category number: 0 is standing1PoseClip, 5 is sitPoseClip. If
// kPoseCategoryCount grows without a new entry here, the last places hold null member pointers,
// which PoseClipsOfCategory would dereference.
constexpr std::array<ClipListField, kPoseCategoryCount> kCategoryClipLists{
    &ChangeAnimationClip::standing1PoseClip,    &ChangeAnimationClip::standing2PoseClip,
    &ChangeAnimationClip::standing3PoseClip,    &ChangeAnimationClip::crouchingPoseClip,
    &ChangeAnimationClip::standingkneePoseClip, &ChangeAnimationClip::sitPoseClip,
    &ChangeAnimationClip::chairPoseClip,        &ChangeAnimationClip::falldownPoseClip,
    &ChangeAnimationClip::sleepyPoseClip,       &ChangeAnimationClip::gymnasticPoseClip,
    &ChangeAnimationClip::restPoseClip,         &ChangeAnimationClip::groundPoseClip,
    &ChangeAnimationClip::tread_onPoseClip,     &ChangeAnimationClip::apologizePoseClip,
    &ChangeAnimationClip::grabPoseClip,         &ChangeAnimationClip::jumpPoseClip,
    &ChangeAnimationClip::flyPoseClip,
};

// Standing poses that do not suit a model's first appearance.
constexpr std::array<size_t, 8> kNoDefaultStandingPoses{7, 16, 21, 24, 25, 26, 33, 35};

// The indices are positions in standing1PoseClip, so reordering that list changes which poses are
// left out.
bool IsDefaultStandingPose(size_t index) {
    return std::find(kNoDefaultStandingPoses.begin(), kNoDefaultStandingPoses.end(), index) ==
           kNoDefaultStandingPoses.end();
}

// "たつ1" and button 0 → "たつ1-01".
std::string PoseButtonLabel(const std::string& categoryLabel, int button) {
    // Button 8 ends in "-09" and button 9 in "-10".
    const int number = button + 1;
    return categoryLabel + (number < 10 ? "-0" : "-") + std::to_string(number);
}

}  // namespace

PoseClipList* ChangeAnimationClip::PoseClipsOfCategory(int category) {
    if (category < 0 || category >= kPoseCategoryCount) return nullptr;
    return &(this->*kCategoryClipLists[static_cast<size_t>(category)]);
}

void ChangeAnimationClip::Start() {
    // The category buttons must carry their labels in the device language before the menu copies them.
    if (buttonLanguageManager) buttonLanguageManager->ChangeLanguagePoseMenu();
    SetPoseNameAndMethod(0);
    if (poseMenuParent_ob) poseMenuRect_ = poseMenuParent_ob->GetComponent<ui::RectTransform>();
    // Wrapping comes before the default poses because ChangeClip does nothing for a slot without
    // an override controller.
    if (anim[0]) WrapInOverrideController(0, *anim[0]);
    SetDefaultLeftPose();
    SetDefaultRightPose();
}

int ChangeAnimationClip::CurrentSlot() const {
    return _modelNumberManager ? std::clamp(_modelNumberManager->current().number(), 0, kSlotCount - 1) : 0;
}

// Fills the pose buttons and the random button from one category. An unknown number hides the pose
// buttons, labels them as category 0 and lets the random button draw from standing1PoseClip.
void ChangeAnimationClip::SetPoseNameAndMethod(int number) {
    SetShown(randomButtonManager, true);
    SetShown(poseCatalogButton, true);

    const PoseClipList* categoryClips = PoseClipsOfCategory(number);
    const int labelCategory = categoryClips != nullptr ? number : 0;
    const PoseClipList& clips = categoryClips != nullptr ? *categoryClips : standing1PoseClip;
    const size_t shownCount = categoryClips != nullptr ? std::min<size_t>(clips.size(), kPoseButtonCount) : 0;
    std::string categoryLabel;
    if (buttonLanguageManager) {
        if (const Ref<ui::Button> categoryButton = buttonLanguageManager->PoseCategoryButton(labelCategory)) {
            categoryLabel = categoryButton->label;
        }
    }

    // This pass hides and relabels the buttons, so those beyond a short list do not stay visible
    // from the category before. The next pass shows the first shownCount: a list of three clips
    // shows buttons 0 to 2.
    for (int k = 0; k < kPoseButtonCount; ++k) {
        const Ref<ui::Button>& button = poseButtonManager_array[static_cast<size_t>(k)];
        if (!button) continue;
        SetShown(button, false);
        button->label = PoseButtonLabel(categoryLabel, k);
    }
    for (size_t k = 0; k < shownCount; ++k) {
        const Ref<ui::Button>& button = poseButtonManager_array[k];
        if (!button) continue;
        SetShown(button, true);
        // Without this, opening a second category would leave the first one's listener in place,
        // and one click would set a pose from each.
        button->onClick.RemoveAllListeners();
        // The capture copies the list, so the button keeps the clips the category had when it was
        // opened, and the listener does not depend on the reference after this method returns.
        button->onClick.AddListener([this, k, clips] { SetPose(static_cast<int>(k), clips); }, this);
        button->onClick.AddListener([this] { ChangePresetPoseUI(); }, this);
        button->Refresh();
    }
    if (randomButtonManager) {
        randomButtonManager->onClick.RemoveAllListeners();
        randomButtonManager->onClick.AddListener([this, clips] { RandomSetPose(clips); }, this);
        randomButtonManager->onClick.AddListener([this] { ChangePresetPoseUI(); }, this);
    }
}

void ChangeAnimationClip::SetPose(int number, const PoseClipList& clips) {
    // A stored original pose stops the slot's animation; a listed pose brings it back.
    if (const Ref<Animator>& animator = anim[static_cast<size_t>(CurrentSlot())]) animator->SetEnabled(true);
    // The number indexes both the clips and the button array, so it must fit both. RandomSetPose
    // needs no button and can reach clips beyond kPoseButtonCount.
    if (number < 0 || number >= static_cast<int>(clips.size()) || number >= kPoseButtonCount) {
        LogWarning("SetPose: pose " + std::to_string(number) + " is not in a list of " +
                   std::to_string(clips.size()) + " clips");
        return;
    }
    const Ref<ui::Button>& chosenButton = poseButtonManager_array[static_cast<size_t>(number)];
    poseText = chosenButton ? chosenButton->label : std::string();
    // With no side open the clips, the slider and the side buttons stay as they are, though
    // poseText has already changed.
    if (!SelectOpenSidePlace()) return;
    ChangeClip(clips[static_cast<size_t>(number)]);
    MoveMixSliderToOpenSide();
    if (const Ref<ui::Button>& sideButton = OpenSidePoseButton()) {
        sideButton->label = poseText;
        sideButton->Refresh();
    }
}

void ChangeAnimationClip::RandomSetPose(const PoseClipList& clips) {
    if (clips.empty()) {
        LogWarning("RandomSetPose: the clip list is empty");
        return;
    }
    const auto index = static_cast<size_t>(scene().random().Range(0, static_cast<int>(clips.size())));
    if (!SelectOpenSidePlace()) return;
    ChangeClip(clips[index]);
    MoveMixSliderToOpenSide();
    // A random pick leaves poseText alone; the language manager is called for the open side
    // instead of writing a pose's label.
    if (buttonLanguageManager) {
        if (pose_button == POSE_BUTTON_TYPE::RIGHT_POSE_BUTTON) {
            buttonLanguageManager->ChangeLanguageRandomButton_R();
        } else {
            buttonLanguageManager->ChangeLanguageRandomButton_L();
        }
    }
    if (const Ref<ui::Button>& sideButton = OpenSidePoseButton()) sideButton->Refresh();
}

// Chooses the clip place that ChangeClip will write to, so it must run before ChangeClip. On false
// no side is open and overrideClipName keeps its earlier value.
bool ChangeAnimationClip::SelectOpenSidePlace() {
    switch (pose_button) {
        case POSE_BUTTON_TYPE::LEFT_POSE_BUTTON:
            overrideClipName = kStartClipPlace;
            return true;
        case POSE_BUTTON_TYPE::RIGHT_POSE_BUTTON:
            overrideClipName = kEndClipPlace;
            return true;
        case POSE_BUTTON_TYPE::NONE:
            return false;
    }
    return false;
}

// So that the chosen pose is what the model shows.
void ChangeAnimationClip::MoveMixSliderToOpenSide() {
    if (!mixSlider) return;
    // NONE would count as left here, as it does in OpenSidePoseButton; SetPose and RandomSetPose
    // have already returned in that case.
    mixSlider->SetValue(pose_button == POSE_BUTTON_TYPE::RIGHT_POSE_BUTTON ? mixSlider->maxValue()
                                                                           : mixSlider->minValue());
}

const Ref<ui::Button>& ChangeAnimationClip::OpenSidePoseButton() const {
    return pose_button == POSE_BUTTON_TYPE::RIGHT_POSE_BUTTON ? rightPoseButtonManager
                                                              : leftPoseButtonManager;
}

// Replaces the clip at overrideClipName in the current slot's controller while each layer keeps
// its state and its place in time. Callers set overrideClipName first, since the place is not a
// parameter.
void ChangeAnimationClip::ChangeClip(std::shared_ptr<const AnimationClip> clip) {
    const auto slot = static_cast<size_t>(CurrentSlot());
    Animator* animator = anim[slot].Get();
    if (animator == nullptr || overrideController[slot] == nullptr) return;

    // The states must be read before SetClip, because they are what Play puts back afterwards.
    std::vector<AnimatorStateInfo> layerStates;
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        layerStates.push_back(animator->GetCurrentAnimatorStateInfo(layer));
    }
    // If the place does not exist, the method returns before touching playback, so the layers run
    // on undisturbed.
    if (!overrideController[slot]->SetClip(overrideClipName, std::move(clip))) {
        LogWarning("ChangeClip: the controller of slot " + std::to_string(slot) + " has no clip place '" +
                   overrideClipName + "'");
        return;
    }
    animator->Evaluate(0.0f);
    // Replacing a clip must not restart the layers.
    for (int layer = 0; layer < static_cast<int>(layerStates.size()); ++layer) {
        const AnimatorStateInfo& state = layerStates[static_cast<size_t>(layer)];
        // The normalized time is a fraction of the state's length: a layer at 0.4 goes on at 0.4
        // of the new clip, even if that clip is longer or shorter.
        animator->Play(state.nameHash, layer, state.normalizedTime);
    }
}

void ChangeAnimationClip::SetDefaultLeftPose() {
    SetDefaultPose(kStartClipPlace);
}

void ChangeAnimationClip::SetDefaultRightPose() {
    SetDefaultPose(kEndClipPlace);
}

// Each side draws its own pose, so both may get the same one. The mix slider and button labels are
// not changed, and overrideClipName stays on the given place until it is next set.
void ChangeAnimationClip::SetDefaultPose(const char* clipPlace) {
    if (standing1PoseClip.empty()) {
        LogWarning("SetDefaultPose: there are no standing poses");
        return;
    }
    const size_t index = DrawDefaultStandingPose();
    overrideClipName = clipPlace;
    ChangeClip(standing1PoseClip[index]);
}

// Pose 0 is always allowed, so the draw ends.
size_t ChangeAnimationClip::DrawDefaultStandingPose() {
    // The list must not be empty; SetDefaultPose checks that before calling.
    const int count = static_cast<int>(standing1PoseClip.size());
    size_t index = 0;
    // A draw of 16 is rejected and repeated, while 17 is accepted.
    do {
        index = static_cast<size_t>(scene().random().Range(0, count));
    } while (!IsDefaultStandingPose(index));
    return index;
}

// Takes over a new model's animator for the current slot. It must be stored and wrapped first,
// because SetPose and the default draws reach it through ChangeClip, which needs both entries. The
// draws come last, so they decide the clips of both sides.
void ChangeAnimationClip::SetVroidAnimator(Animator& animator) {
    const int slot = CurrentSlot();
    anim[static_cast<size_t>(slot)] = animator;
    WrapInOverrideController(slot, animator);
    SetPose(DefaultLeftStangingPoseNumber, standing1PoseClip);
    SetDefaultLeftPose();
    SetDefaultRightPose();
}

void ChangeAnimationClip::WrapInOverrideController(int slot, Animator& animator) {
    std::shared_ptr<const RuntimeAnimatorController> controller = animator.runtimeAnimatorController();
    if (controller == nullptr) {
        // Clearing the entry keeps ChangeClip from writing into the controller of the slot's
        // former model.
        overrideController[static_cast<size_t>(slot)] = nullptr;
        LogWarning("The model of slot " + std::to_string(slot) + " has no animation controller to pose");
        return;
    }
    auto wrapped = std::make_shared<AnimatorOverrideController>(std::move(controller));
    // The slot and the animator share this one object, so a later SetClip on the slot's entry
    // reaches the animator. The entry is stored first because the next line moves the pointer
    // away.
    overrideController[static_cast<size_t>(slot)] = wrapped;
    animator.SetRuntimeAnimatorController(std::move(wrapped));
}

}  // namespace kelvaro
