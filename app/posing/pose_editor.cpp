#include "app/posing/pose_editor.h"

#include <algorithm>

#include "app/posing/bone_sphere_tap.h"
#include "app/posing/pose_mirror.h"
#include "platform/input/sphere_collider.h"
#include "platform/render/mesh_renderer.h"

namespace kelvaro {
namespace {

// Reading a pose, writing it and reading it again settles values that the first read leaves off the
// muscles' rest (twist sharing, limits); three rounds are enough for every avatar seen.
constexpr int kSettleRounds = 3;
constexpr float kHiddenSpheresIconAlpha = 0.5f;
constexpr const char* kNoCaption = "None";

struct HandLabel {
    HandPicture next;
    const char* label;
};

bool IsFingerBone(int bone) {
    return bone >= kFirstFingerBone && bone < kFirstFingerBone + static_cast<int>(kHandSpotCount);
}

void SetMaterial(GameObject& sphere, const render::MaterialPtr& material) {
    if (auto* renderer = sphere.GetComponent<render::MeshRenderer>()) renderer->materials = {material};
}

}  // namespace

PoseEditor::PoseEditor(Controls controls, Dependencies dependencies, BoneSphereLook look)
    : controls_(std::move(controls)),
      modelSlots_(RequireRef(dependencies.slots, "the model slots")),
      posing_(RequireRef(dependencies.posing, "the pose library")),
      look_(std::move(look)) {
    for (const Ref<ui::Slider>& slider : controls_.sliders) RequireRef(slider, "a muscle slider");
    for (const Ref<ui::Text>& caption : controls_.captions) RequireRef(caption, "a muscle slider caption");
    for (const Ref<ui::Image>& spot : controls_.handSpots) RequireRef(spot, "a hand-picture spot");
    RequireRef(controls_.rightHandPicture, "the right-hand picture");
    RequireRef(controls_.leftHandPicture, "the left-hand picture");
    RequireRef(controls_.changeHandButton, "the change-hand button");
    KELVARO_CHECK(look_.mesh && look_.unselected && look_.selected, "a bone sphere needs a mesh and looks");
    modelSlots_->currentChanged.AddPersistentListener(
        [this](Slot slot) {
            if (editing_ && slot != editedSlot_) CloseEditor();
        },
        this);
}

Animator* PoseEditor::CurrentModel() const {
    return posing_->avatarOf(modelSlots_->current()).Get();
}

void PoseEditor::StartEditMode() {
    if (editing_) return;
    editing_ = true;
    editedSlot_ = modelSlots_->current();
    // Registered now, so that it runs after the animation of every model already in the scene.
    frameStep_ = scene().AddStageCallback(FrameStage::Animation, [this] { StepEditMode(); });
}

void PoseEditor::EndEditMode() {
    editing_ = false;
    takenPose_ = false;
    selected_.clear();
    frameStep_.Reset();
    DestroySpheres();
}

void PoseEditor::CloseEditor() {
    EndEditMode();
    HideSliders();
    ResetSliders();
    ResetHandPicture();
}

void PoseEditor::StepEditMode() {
    if (!editing_) return;
    if (const GameObject* panel = controls_.panel.Get(); panel != nullptr && !panel->activeInHierarchy()) {
        CloseEditor();
        return;
    }
    if (!takenPose_) {
        Animator* model = CurrentModel();
        if (model == nullptr || model->avatar() == nullptr) return;
        TakePoseAndMakeSpheres(*model);
        // Again, for a model that arrived after edit mode began: from the next frame on the step follows its
        // animation.
        frameStep_ = scene().AddStageCallback(FrameStage::Animation, [this] { StepEditMode(); });
    }
    DriveMuscles();
    if (handler_) handler_->SetHumanPose(working_);
}

void PoseEditor::TakePoseAndMakeSpheres(Animator& model) {
    handler_ = std::make_unique<HumanPoseHandler>(model.avatar(), model.gameObject());
    working_ = HumanPose{};
    handler_->GetHumanPose(working_);
    for (int round = 0; round < kSettleRounds; ++round) {
        handler_->SetHumanPose(working_);
        handler_->GetHumanPose(working_);
    }
    history_.Clear();
    MakeSpheres(model);
    takenPose_ = true;
}

bool PoseEditor::TakeCurrentModelPose() {
    Animator* model = CurrentModel();
    if (model == nullptr || model->avatar() == nullptr) return false;
    handler_ = std::make_unique<HumanPoseHandler>(model->avatar(), model->gameObject());
    working_ = HumanPose{};
    handler_->GetHumanPose(working_);
    slidersSetUp_ = false;
    return true;
}

bool PoseEditor::PutWorkingPoseOnCurrentModel() {
    Animator* model = CurrentModel();
    if (model == nullptr || model->avatar() == nullptr) return false;
    handler_ = std::make_unique<HumanPoseHandler>(model->avatar(), model->gameObject());
    handler_->SetHumanPose(working_);
    handler_->GetHumanPose(working_);
    handler_->SetHumanPose(working_);
    slidersSetUp_ = false;
    return true;
}

void PoseEditor::MakeSpheres(const Animator& model) {
    DestroySpheres();
    const float rootScale = model.transform().localScale().x;
    for (int bone = 0; bone < kHumanBoneCount; ++bone) {
        Transform* boneTransform = model.GetBoneTransform(BoneAt(bone));
        if (boneTransform == nullptr) continue;
        GameObject& sphere = scene().CreateObject(BoneSphereName(BoneAt(bone)));
        // Made at the origin at the template's size, then hung on the bone keeping that world size.
        sphere.SetParent(&boneTransform->gameObject(), true);
        sphere.transform().SetLocalPosition(glm::vec3(0.0f));
        const float factor = IsFingerBone(bone) ? 0.0f : rootScale;
        sphere.transform().SetLocalScale(sphere.transform().localScale() * factor);
        auto& renderer = sphere.AddComponent<render::MeshRenderer>();
        renderer.mesh = look_.mesh;
        renderer.materials = {look_.unselected};
        renderer.shadowCastingMode = render::ShadowCastingMode::Off;
        auto& collider = sphere.AddComponent<SphereCollider>();
        collider.radius = look_.radius;
        sphere.AddComponent<BoneSphereTap>(*this);
        spheres_.push_back(sphere);
    }
    spheresShown_ = true;
    if (ui::Image* icon = controls_.sphereButtonIcon.Get()) icon->color.a = 1.0f;
}

void PoseEditor::DestroySpheres() {
    for (const Ref<GameObject>& sphere : spheres_) {
        if (GameObject* present = sphere.Get()) scene().Destroy(*present);
    }
    spheres_.clear();
}

void PoseEditor::ToggleSpheres() {
    for (const Ref<GameObject>& sphere : spheres_) {
        if (GameObject* present = sphere.Get()) present->SetActive(!spheresShown_);
    }
    if (ui::Image* icon = controls_.sphereButtonIcon.Get()) {
        icon->color.a = spheresShown_ ? kHiddenSpheresIconAlpha : 1.0f;
    }
    spheresShown_ = !spheresShown_;
}

void PoseEditor::ClearSelectionLooks() {
    for (const Ref<ui::Image>& spot : controls_.handSpots) spot->color = kSpotColor;
    for (const Ref<GameObject>& sphere : spheres_) {
        if (GameObject* present = sphere.Get()) SetMaterial(*present, look_.unselected);
    }
}

void PoseEditor::Select(std::string sphereName) {
    selected_ = std::move(sphereName);
    slidersSetUp_ = false;
}

void PoseEditor::SelectSphere(const std::string& sphereName) {
    ClearSelectionLooks();
    for (const Ref<GameObject>& sphere : spheres_) {
        GameObject* present = sphere.Get();
        if (present != nullptr && present->name() == sphereName) SetMaterial(*present, look_.selected);
    }
    Select(sphereName);
}

void PoseEditor::SelectFinger(size_t spot) {
    KELVARO_CHECK(spot < kHandSpotCount, "a hand-picture spot");
    ClearSelectionLooks();
    controls_.handSpots[spot]->color = kSelectedSpotColor;
    Select(BoneSphereName(BoneAt(kFirstFingerBone + static_cast<int>(spot))));
}

void PoseEditor::DriveMuscles() {
    const BoneSphereRow* row = selected_.empty() ? nullptr : FindBoneSphereRow(selected_);
    if (row == nullptr) return;
    if (!slidersSetUp_) SetUpSliders(*row);
    for (const MuscleSlider slider : kMuscleSliders) {
        if (const auto& channel = row->sliders[Index(slider)]) {
            channel->Write(working_, controls_.sliders[Index(slider)]->value());
        }
    }
}

void PoseEditor::SetUpSliders(const BoneSphereRow& row) {
    for (const MuscleSlider slider : kMuscleSliders) {
        const auto& channel = row.sliders[Index(slider)];
        controls_.sliders[Index(slider)]->gameObject().SetActive(channel.has_value());
        if (!channel) continue;
        controls_.sliders[Index(slider)]->SetValueWithoutNotify(channel->Read(working_));
        controls_.captions[Index(slider)]->text = std::string(channel->Caption());
    }
    slidersSetUp_ = true;
}

void PoseEditor::ResetSliders() {
    for (const MuscleSlider slider : kMuscleSliders) {
        controls_.captions[Index(slider)]->text = kNoCaption;
        controls_.sliders[Index(slider)]->SetValueWithoutNotify(0.0f);
    }
}

void PoseEditor::HideSliders() {
    for (const Ref<ui::Slider>& slider : controls_.sliders) slider->gameObject().SetActive(false);
}

void PoseEditor::ShowHandSpots() {
    const Animator* model = CurrentModel();
    for (size_t spot = 0; spot < kHandSpotCount; ++spot) {
        const Ref<ui::Image>& image = controls_.handSpots[spot];
        image->color = kSpotColor;
        const bool hasBone =
            model != nullptr && model->GetBoneTransform(BoneAt(kFirstFingerBone + static_cast<int>(spot)));
        image->gameObject().SetActive(hasBone);
    }
}

void PoseEditor::CycleHandPicture() {
    HandLabel shown{HandPicture::Off, "Hand"};
    switch (handPicture_) {
        case HandPicture::Off:
            shown = {HandPicture::Right, "Hand_R"};
            break;
        case HandPicture::Right:
            shown = {HandPicture::Left, "Hand_L"};
            break;
        case HandPicture::Left:
            break;
    }
    controls_.rightHandPicture->SetActive(shown.next == HandPicture::Right);
    controls_.leftHandPicture->SetActive(shown.next == HandPicture::Left);
    controls_.changeHandButton->label = shown.label;
    controls_.changeHandButton->Refresh();
    handPicture_ = shown.next;
}

void PoseEditor::ResetHandPicture() {
    handPicture_ = HandPicture::Left;
    CycleHandPicture();
}

void PoseEditor::BeginSliderChange() {
    if (takenPose_) poseBeforeDrag_ = working_;
}

void PoseEditor::EndSliderChange() {
    if (!poseBeforeDrag_) return;
    // The drag's last value may not have reached the pose yet.
    DriveMuscles();
    const HumanPose before = *poseBeforeDrag_;
    poseBeforeDrag_.reset();
    if (before.muscles != working_.muscles || before.bodyRotation != working_.bodyRotation) {
        history_.Record(before);
    }
}

void PoseEditor::ReplaceWorkingPose(const HumanPose& pose) {
    working_ = pose;
    // The sliders show the new pose instead of writing their old values over it.
    slidersSetUp_ = false;
    if (handler_) handler_->SetHumanPose(working_);
}

void PoseEditor::Undo() {
    if (!takenPose_) return;
    if (auto before = history_.Undo(working_)) ReplaceWorkingPose(*before);
}

void PoseEditor::Redo() {
    if (!takenPose_) return;
    if (auto after = history_.Redo(working_)) ReplaceWorkingPose(*after);
}

void PoseEditor::TakeLoadedPose(const HumanPose& pose) {
    if (!takenPose_) return;
    history_.Record(working_);
    ReplaceWorkingPose(pose);
}

void PoseEditor::MirrorWorkingPose() {
    if (!takenPose_) return;
    history_.Record(working_);
    ReplaceWorkingPose(MirrorPose(working_));
}

}  // namespace kelvaro
