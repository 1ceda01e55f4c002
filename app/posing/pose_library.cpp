// The pose library part of the posing component: categories, listed and random poses, clip changes and
// the first poses of a model. The pose menu's sides and interface modes are in pose_library_menu.cpp.
#include "app/posing/pose_library.h"

#include <algorithm>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/pose_mix_controller.h"

namespace kelvaro {
namespace {

// Standing poses that do not suit a model's first appearance.
constexpr std::array<size_t, 8> kNoDefaultStandingPoses{7, 16, 21, 24, 25, 26, 33, 35};
// The first standing pose goes to the open side when a model arrives.
constexpr size_t kFirstStandingPose = 0;

bool IsDefaultStandingPose(size_t index) {
    return std::find(kNoDefaultStandingPoses.begin(), kNoDefaultStandingPoses.end(), index) ==
           kNoDefaultStandingPoses.end();
}

// "たつ1" and button 0 → "たつ1-01".
std::string PoseButtonLabel(const std::string& categoryLabel, size_t button) {
    const size_t number = button + 1;
    return categoryLabel + (number < 10 ? "-0" : "-") + std::to_string(number);
}

void Show(const Ref<ui::Button>& button, bool shown) {
    button->gameObject().SetActive(shown);
}

}  // namespace

PoseLibrary::PoseLibrary(PoseCategoryClips clips, Controls controls, Dependencies dependencies)
    : clips_(std::move(clips)),
      controls_(std::move(controls)),
      modelSlots_(RequireRef(dependencies.slots, "the model slots")),
      language_(RequireRef(dependencies.language, "the button language")),
      mixer_(RequireRef(dependencies.mixer, "the pose mixer")),
      isArMode_(std::move(dependencies.isArMode)),
      startingAvatar_(dependencies.startingAvatar) {
    for (const Ref<ui::Button>& button : controls_.poseButtons) RequireRef(button, "a pose button");
    RequireRef(controls_.randomButton, "the random button");
    RequireRef(controls_.catalogueButton, "the pose-catalogue button");
    RequireRef(controls_.leftPoseButton, "the left pose button");
    RequireRef(controls_.rightPoseButton, "the right pose button");
    RequireRef(controls_.mixSlider, "the mix slider");
    RequireRef(controls_.menu, "the pose menu");
    RequireRef(controls_.cameraControlArea, "the camera control area");
    for (const Ref<GameObject>& piece : controls_.presetPieces) RequireRef(piece, "a preset-pose piece");
    for (const Ref<GameObject>& piece : controls_.originalPieces) RequireRef(piece, "an original-pose piece");
    menuRect_ = RequireRef(Ref<ui::RectTransform>(controls_.menu->GetComponent<ui::RectTransform>()),
                           "the pose menu's RectTransform");
    modelSlots_->currentChanged.AddPersistentListener(
        [this](Slot slot) {
            ShowInterfaceModeOf(slot);
            ShowSideLabelsOf(slot);
        },
        this);
    modelSlots_->emptied.AddPersistentListener(
        [this](Slot slot) {
            poses_[slot].sideLabels = {};
            if (slot == modelSlots_->current()) ShowSideLabelsOf(slot);
        },
        this);
}

void PoseLibrary::SetCameraControls(const CameraControls& cameraControls) {
    cameraControls_ = cameraControls;
}

void PoseLibrary::Start() {
    // The category buttons must carry their labels in the device language before the menu copies them.
    language_->ShowCategoryLabelsInDeviceLanguage();
    ShowCategory(PoseCategory::Standing1);
    if (Animator* avatar = startingAvatar_.Get()) {
        poses_[Slot()].avatar = *avatar;
        WrapInOverrideController(Slot(), *avatar);
    }
    PlaceDefaultPoses();
    ShowSideLabelsOf(modelSlots_->current());
}

void PoseLibrary::ShowCategory(PoseCategory category) {
    Show(controls_.randomButton, true);
    Show(controls_.catalogueButton, true);

    const size_t shownCount = std::min(clips(category).size(), kPoseButtonCount);
    const std::string categoryLabel = language_->button(CategoryButtonOf(category))->label;

    for (size_t k = 0; k < kPoseButtonCount; ++k) {
        const Ref<ui::Button>& button = controls_.poseButtons[k];
        Show(button, false);
        button->label = PoseButtonLabel(categoryLabel, k);
    }
    for (size_t k = 0; k < shownCount; ++k) {
        const Ref<ui::Button>& button = controls_.poseButtons[k];
        Show(button, true);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, k, category] { ApplyListedPose(k, clips(category)); }, this);
        button->onClick.AddListener([this] { ShowPresetInterface(); }, this);
        button->Refresh();
    }
    const Ref<ui::Button>& random = controls_.randomButton;
    random->onClick.RemoveAllListeners();
    random->onClick.AddListener([this, category] { ApplyRandomPose(clips(category)); }, this);
    random->onClick.AddListener([this] { ShowPresetInterface(); }, this);
}

void PoseLibrary::ApplyListedPose(size_t index, const PoseClipList& clips) {
    // A stored original pose stops the slot's animation; a listed pose brings it back.
    if (const Ref<Animator>& avatar = CurrentPoses().avatar) avatar->SetEnabled(true);
    if (index >= clips.size() || index >= kPoseButtonCount) {
        LogWarning("a listed pose: pose " + std::to_string(index) + " is not in a list of " +
                   std::to_string(clips.size()) + " clips");
        return;
    }
    chosenPoseLabel_ = controls_.poseButtons[index]->label;
    const char* place = OpenSidePlace();
    if (place == nullptr) return;
    PlaceClip(place, clips[index]);
    MoveMixSliderToOpenSide();
    SideButton(openSide_)->label = chosenPoseLabel_;
    KeepOpenSideLabel();
}

void PoseLibrary::ApplyRandomPose(const PoseClipList& clips) {
    if (clips.empty()) {
        LogWarning("a random pose: the clip list is empty");
        return;
    }
    const auto index = static_cast<size_t>(scene().random().Range(0, static_cast<int>(clips.size())));
    const char* place = OpenSidePlace();
    if (place == nullptr) return;
    PlaceClip(place, clips[index]);
    MoveMixSliderToOpenSide();
    language_->LabelRandomPose(openSide_ == PoseMenuSide::Right ? LabelledButton::RightPose
                                                                : LabelledButton::LeftPose);
    KeepOpenSideLabel();
}

void PoseLibrary::KeepOpenSideLabel() {
    const Ref<ui::Button>& button = SideButton(openSide_);
    CurrentPoses().sideLabels[openSide_ == PoseMenuSide::Right ? 1 : 0] = button->label;
    button->Refresh();
}

void PoseLibrary::ShowSideLabelsOf(Slot slot) {
    const SlotPoses& poses = poses_[slot];
    for (const PoseMenuSide side : {PoseMenuSide::Left, PoseMenuSide::Right}) {
        const bool right = side == PoseMenuSide::Right;
        const std::string& chosen = poses.sideLabels[right ? 1 : 0];
        const Ref<ui::Button>& button = SideButton(side);
        button->label = !chosen.empty() && poses.avatar
                            ? chosen
                            : std::string(language_->UnchosenPoseLabel(right ? LabelledButton::RightPose
                                                                             : LabelledButton::LeftPose));
        button->Refresh();
    }
}

const char* PoseLibrary::OpenSidePlace() const {
    switch (openSide_) {
        case PoseMenuSide::Left:
            return kStartClipPlace;
        case PoseMenuSide::Right:
            return kEndClipPlace;
        case PoseMenuSide::None:
            return nullptr;
    }
    return nullptr;
}

// So that the chosen pose is what the model shows.
void PoseLibrary::MoveMixSliderToOpenSide() {
    const Ref<ui::Slider>& slider = controls_.mixSlider;
    slider->SetValue(openSide_ == PoseMenuSide::Right ? slider->maxValue() : slider->minValue());
}

const Ref<ui::Button>& PoseLibrary::SideButton(PoseMenuSide side) const {
    return side == PoseMenuSide::Right ? controls_.rightPoseButton : controls_.leftPoseButton;
}

void PoseLibrary::PlaceClip(const char* clipPlace, std::shared_ptr<const AnimationClip> clip) {
    const SlotPoses& poses = CurrentPoses();
    Animator* animator = poses.avatar.Get();
    if (animator == nullptr || poses.clipPlaces == nullptr) return;

    std::vector<AnimatorStateInfo> layerStates;
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        layerStates.push_back(animator->GetCurrentAnimatorStateInfo(layer));
    }
    if (!poses.clipPlaces->SetClip(clipPlace, std::move(clip))) {
        LogWarning("placing a clip: the controller of slot " +
                   std::to_string(modelSlots_->current().number()) + " has no clip place '" + clipPlace +
                   "'");
        return;
    }
    animator->Evaluate(0.0f);
    // Replacing a clip must not restart the layers.
    for (int layer = 0; layer < static_cast<int>(layerStates.size()); ++layer) {
        const AnimatorStateInfo& state = layerStates[static_cast<size_t>(layer)];
        animator->Play(state.nameHash, layer, state.normalizedTime);
    }
}

void PoseLibrary::PlaceDefaultPoses() {
    const PoseClipList& standing = clips(PoseCategory::Standing1);
    for (const char* place : {kStartClipPlace, kEndClipPlace}) {
        if (standing.empty()) {
            LogWarning("a default pose: there are no standing poses");
            continue;
        }
        PlaceClip(place, standing[DrawDefaultStandingPose()]);
    }
}

// Pose 0 is always allowed, so the draw ends.
size_t PoseLibrary::DrawDefaultStandingPose() {
    const int count = static_cast<int>(clips(PoseCategory::Standing1).size());
    size_t index = 0;
    do {
        index = static_cast<size_t>(scene().random().Range(0, count));
    } while (!IsDefaultStandingPose(index));
    return index;
}

void PoseLibrary::AdoptAvatar(Animator& animator) {
    const Slot slot = modelSlots_->current();
    poses_[slot].avatar = animator;
    WrapInOverrideController(slot, animator);
    // A new avatar has chosen nothing yet, but the first standing pose names the open side.
    poses_[slot].sideLabels = {};
    ApplyListedPose(kFirstStandingPose, clips(PoseCategory::Standing1));
    PlaceDefaultPoses();
    ShowSideLabelsOf(slot);
}

void PoseLibrary::WrapInOverrideController(Slot slot, Animator& animator) {
    std::shared_ptr<const RuntimeAnimatorController> controller = animator.runtimeAnimatorController();
    if (controller == nullptr) {
        poses_[slot].clipPlaces = nullptr;
        LogWarning("The model of slot " + std::to_string(slot.number()) +
                   " has no animation controller to pose");
        return;
    }
    auto wrapped = std::make_shared<AnimatorOverrideController>(std::move(controller));
    poses_[slot].clipPlaces = wrapped;
    animator.SetRuntimeAnimatorController(std::move(wrapped));
}

}  // namespace kelvaro
