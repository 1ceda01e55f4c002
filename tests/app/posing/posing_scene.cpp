#include "tests/app/posing/posing_scene.h"

#include <algorithm>

#include "platform/humanoid/human_pose_handler.h"
#include "platform/humanoid/pose_mix_controller.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"

namespace kelvaro::testing {
namespace {

// The one muscle that varies between the generated clips, so it is the value to compare when
// telling poses apart.
constexpr int kArm = MuscleIndex(Muscle_TYPE::LeftArmDownUp);

int ClipCountOf(PoseCategory category) {
    if (category == PoseCategory::Standing1) return kStandingClipCount;
    if (category == kCrouchingCategory) return kCrouchingClipCount;
    return kOtherCategoryClipCount;
}

PoseClipList MakeCategoryClips(PoseCategory category) {
    PoseClipList clips;
    for (int i = 0; i < ClipCountOf(category); ++i) {
        HumanPose pose;
        pose.bodyPosition = {0.0f, 1.0f, 0.0f};
        pose.muscles[kArm] = PosingScene::ArmValue(category, i);
        const std::string name = std::to_string(Index(category)) + "-" + std::to_string(i);
        clips.push_back(std::make_shared<AnimationClip>(AnimationClip::FromPose(name, pose)));
    }
    return clips;
}

template <class T>
T& AddElement(Scene& scene, const std::string& name, GameObject* parent) {
    GameObject& object = scene.CreateObject(name, parent);
    object.AddComponent<ui::RectTransform>();
    return object.AddComponent<T>();
}

// The text element is a child object named after the button, such as "PlayButtonLabel". Refresh
// comes last because both the text element and the label have to be set before it runs.
ui::Button& AddButton(Scene& scene, const std::string& name, GameObject* parent, std::string label) {
    auto& button = AddElement<ui::Button>(scene, name, parent);
    button.labelText = AddElement<ui::Text>(scene, name + "Label", &button.gameObject());
    button.label = std::move(label);
    button.Refresh();
    return button;
}

}  // namespace

// Reads the pose back from the avatar's own hierarchy instead of asking the animator which clip it
// plays, so a test sees what really reached the model in the frames run so far.
HumanPose PosedModel::ShownPose() const {
    HumanPoseHandler handler(avatar.avatar, *avatar.root);
    HumanPose pose;
    handler.GetHumanPose(pose);
    return pose;
}

float PosingScene::ArmValue(PoseCategory category, size_t clip) {
    return -0.3f + 0.015f * static_cast<float>(clip) + 0.002f * static_cast<float>(Index(category));
}

std::unique_ptr<PosedModel> PosingScene::MakeModel(int slot) {
    auto model = std::make_unique<PosedModel>();
    model->avatar = MakeSceneAvatar(scene, VroidLikeAvatar(), ("VRoid" + std::to_string(slot)).c_str());
    model->animator = &model->avatar.root->AddComponent<Animator>();
    model->animator->SetAvatar(model->avatar.avatar);
    model->animator->SetRuntimeAnimatorController(MakePoseMixController());
    return model;
}

PosingScene::PosingScene(const std::string& languageCode, bool withStartingModel) {
    scene.SetLanguage({languageCode});
    scene.random().SetSeed(20240611);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<ui::RectTransform>();

    slots = &scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>();
    if (withStartingModel) startingModel = MakeModel(0);

    GameObject& categoryBar = scene.CreateObject("CategoryBar", &canvas);
    ButtonLanguage::Buttons labelled;
    for (PoseCategory category : kPoseCategories) {
        const size_t c = Index(category);
        categoryButtons[c] = &AddButton(scene, "Category" + std::to_string(c), &categoryBar,
                                        std::string(ButtonLabelsOf(CategoryButtonOf(category)).english));
        labelled[Index(CategoryButtonOf(category))] = categoryButtons[c];
    }
    originalCategoryButton =
        &AddButton(scene, "CategoryOriginal", &categoryBar,
                   std::string(ButtonLabelsOf(LabelledButton::OriginalCategory).english));
    leftPoseButton = &AddButton(scene, "PoseButtonL", &canvas, "Pose L");
    rightPoseButton = &AddButton(scene, "PoseButtonR", &canvas, "Pose R");
    labelled[Index(LabelledButton::OriginalCategory)] = originalCategoryButton;
    labelled[Index(LabelledButton::LeftPose)] = leftPoseButton;
    labelled[Index(LabelledButton::RightPose)] = rightPoseButton;
    language = &scene.CreateObject("ButtonLanguageManager").AddComponent<ButtonLanguage>(labelled);

    mixSlider = &AddElement<ui::Slider>(scene, "MixSlider", &canvas);
    speedSlider = &AddElement<ui::Slider>(scene, "PlaySpeedSlider", &canvas);
    speedSlider->SetMaxValue(3.0f);
    speedSlider->SetValue(1.0f);
    startMarker = &AddElement<ui::RectTransform>(scene, "MixStartPointBar", &mixSlider->gameObject());
    endMarker = &AddElement<ui::RectTransform>(scene, "MixEndPointBar", &mixSlider->gameObject());
    playButton = &AddButton(scene, "PlayButton", &canvas, "Play");
    stopButton = &AddButton(scene, "StopButton", &canvas, "Stop");
    mixer =
        &scene.CreateObject("AnimationMixManager")
             .AddComponent<PoseMixer>(*slots,
                                      PoseMixer::Controls{mixSlider, speedSlider, startMarker, endMarker,
                                                          playButton->gameObject(), stopButton->gameObject()},
                                      1.0f);

    PoseLibrary::Controls controls;
    poseMenu = &scene.CreateObject("PoseMenu", &canvas);
    poseMenuRect = &poseMenu->AddComponent<ui::RectTransform>();
    poseMenu->SetActive(false);
    for (size_t k = 0; k < kPoseButtonCount; ++k) {
        poseButtons[k] = &AddButton(scene, "PoseButton" + std::to_string(k), poseMenu, "");
        controls.poseButtons[k] = poseButtons[k];
    }
    randomButton = &AddButton(scene, "RandomButton", poseMenu, "Random");
    catalogueButton = &AddButton(scene, "PoseCatalogButton", poseMenu, "[ad] Pose Catalog");
    cameraArea = &scene.CreateObject("CameraControlArea", &canvas);
    cameraArea->AddComponent<ui::RectTransform>();
    hideButton = &AddButton(scene, "UiHiddenButton", &canvas, "Hide").gameObject();
    viewerCamera = &scene.CreateObject("ObservationCamera").AddComponent<CameraControlStandIn>();
    arPivot = &scene.CreateObject("ObservationObject").AddComponent<CameraControlStandIn>();
    for (int i = 0; i < 2; ++i)
        presetPieces.push_back(&scene.CreateObject("Preset" + std::to_string(i), &canvas));
    for (int i = 0; i < 5; ++i) {
        originalPieces.push_back(&scene.CreateObject("Original" + std::to_string(i), &canvas));
    }
    note = &AddElement<ui::Text>(scene, "NoteTextSecond", &canvas);

    controls.randomButton = randomButton;
    controls.catalogueButton = catalogueButton;
    controls.leftPoseButton = leftPoseButton;
    controls.rightPoseButton = rightPoseButton;
    controls.mixSlider = mixSlider;
    controls.menu = poseMenu;
    controls.cameraControlArea = cameraArea;
    for (GameObject* piece : presetPieces) controls.presetPieces.push_back(piece);
    for (GameObject* piece : originalPieces) controls.originalPieces.push_back(piece);
    controls.hideInterfaceButton = *hideButton;
    controls.note = *note;
    PoseLibrary::Dependencies dependencies;
    dependencies.slots = slots;
    dependencies.language = language;
    dependencies.mixer = mixer;
    dependencies.isArMode = [this] { return arMode; };
    if (startingModel) dependencies.startingAvatar = *startingModel->animator;
    PoseCategoryClips clips;
    for (PoseCategory category : kPoseCategories) clips[Index(category)] = MakeCategoryClips(category);
    posing = &scene.CreateObject("ChangeAnimationClip")
                  .AddComponent<PoseLibrary>(std::move(clips), std::move(controls), std::move(dependencies));
    posing->SetCameraControls({*viewerCamera, *arPivot});

    // The interface's wiring of the mixer's controls.
    mixSlider->onValueChanged.AddPersistentListener([this](float value) { mixer->SetMixValue(value); },
                                                    mixer);
    speedSlider->onValueChanged.AddPersistentListener([this](float value) { mixer->SetSpeedRatio(value); },
                                                      mixer);
    playButton->onClick.AddPersistentListener([this] {
        mixer->Play();
        mixer->ShowPlayStopButton();
    });
    stopButton->onClick.AddPersistentListener([this] {
        mixer->Stop();
        mixer->ShowPlayStopButton();
    });
}

PosedModel& PosingScene::AddModel(int slot) {
    std::unique_ptr<PosedModel> model = MakeModel(slot);
    slots->Select(Slot::At(slot));
    posing->AdoptAvatar(*model->animator);
    mixer->AdoptAvatar(*model->animator);
    slots->MarkFilled(Slot::At(slot));
    models.push_back(std::move(model));
    return *models.back();
}

// Fifty frames make one second of scene time; a count of zero or less runs nothing.
void PosingScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrameSeconds);
}

int PosingScene::ClipIndex(PoseCategory category, const std::shared_ptr<const AnimationClip>& clip) const {
    const PoseClipList& clips = posing->clips(category);
    const auto found = std::find(clips.begin(), clips.end(), clip);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

std::shared_ptr<const AnimationClip> PosingScene::PlacedClip(int slot, const char* clipPlace) const {
    const auto& controller = posing->clipPlacesOf(Slot::At(slot));
    return controller == nullptr ? nullptr : controller->GetClip(clipPlace);
}

}  // namespace kelvaro::testing
