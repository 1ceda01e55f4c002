#include "tests/app/posing/posing_scene.h"

#include <algorithm>

#include "platform/humanoid/human_pose_handler.h"
#include "platform/humanoid/pose_mix_controller.h"
#include "tests/platform/humanoid/vroid_like_avatar.h"

namespace kelvaro::testing {
namespace {

constexpr int kArm = MuscleIndex(Muscle_TYPE::LeftArmDownUp);

int ClipCountOf(int category) {
    if (category == 0) return kStandingClipCount;
    if (category == kCrouchingCategory) return kCrouchingClipCount;
    return kOtherCategoryClipCount;
}

PoseClipList MakeCategoryClips(int category) {
    PoseClipList clips;
    for (int i = 0; i < ClipCountOf(category); ++i) {
        HumanPose pose;
        pose.bodyPosition = {0.0f, 1.0f, 0.0f};
        pose.muscles[kArm] = PosingScene::ArmValue(category, i);
        const std::string name = std::to_string(category) + "-" + std::to_string(i);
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

ui::Button& AddButton(Scene& scene, const std::string& name, GameObject* parent, std::string label) {
    auto& button = AddElement<ui::Button>(scene, name, parent);
    button.labelText = AddElement<ui::Text>(scene, name + "Label", &button.gameObject());
    button.label = std::move(label);
    button.Refresh();
    return button;
}

}  // namespace

HumanPose PosedModel::ShownPose() const {
    HumanPoseHandler handler(avatar.avatar, *avatar.root);
    HumanPose pose;
    handler.GetHumanPose(pose);
    return pose;
}

float PosingScene::ArmValue(int category, int clip) {
    return -0.3f + 0.015f * static_cast<float>(clip) + 0.002f * static_cast<float>(category);
}

PosingScene::PosingScene(const std::string& languageCode) {
    scene.SetLanguage({languageCode});
    scene.random().SetSeed(20240611);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<ui::RectTransform>();

    slots = &scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>();

    GameObject& categoryBar = scene.CreateObject("CategoryBar", &canvas);
    language = &scene.CreateObject("ButtonLanguageManager").AddComponent<ButtonLanguageManager>();
    for (int c = 0; c < kPoseCategoryCount; ++c) {
        categoryButtons[c] = &AddButton(scene, "Category" + std::to_string(c), &categoryBar,
                                        std::string(PoseCategoryLabelsOf(c).english));
    }
    language->standing1PoseButtonManager = categoryButtons[0];
    language->standing2PoseButtonManager = categoryButtons[1];
    language->standing3PoseButtonManager = categoryButtons[2];
    language->crouchingPoseButtonManager = categoryButtons[3];
    language->standingkneePoseButtonManager = categoryButtons[4];
    language->sitPoseButtonManager = categoryButtons[5];
    language->chairPoseButtonManager = categoryButtons[6];
    language->falldownPoseButtonManager = categoryButtons[7];
    language->sleepyPoseButtonManager = categoryButtons[8];
    language->gymnasticPoseButtonManager = categoryButtons[9];
    language->restPoseButtonManager = categoryButtons[10];
    language->groundPoseButtonManager = categoryButtons[11];
    language->tread_onPoseButtonManager = categoryButtons[12];
    language->apologizePoseButtonManager = categoryButtons[13];
    language->grabPoseButtonManager = categoryButtons[14];
    language->jumpPoseButtonManager = categoryButtons[15];
    language->flyPoseButtonManager = categoryButtons[16];
    language->originalPoseButtonManager =
        AddButton(scene, "CategoryOriginal", &categoryBar, std::string(kOriginalCategoryLabels.english));

    posing = &scene.CreateObject("ChangeAnimationClip").AddComponent<ChangeAnimationClip>();
    for (int c = 0; c < kPoseCategoryCount; ++c) *posing->PoseClipsOfCategory(c) = MakeCategoryClips(c);

    poseMenu = &scene.CreateObject("PoseMenu", &canvas);
    poseMenuRect = &poseMenu->AddComponent<ui::RectTransform>();
    poseMenu->SetActive(false);
    for (int k = 0; k < kPoseButtonCount; ++k) {
        poseButtons[k] = &AddButton(scene, "PoseButton" + std::to_string(k), poseMenu, "");
        posing->poseButtonManager_array[k] = poseButtons[k];
    }
    randomButton = &AddButton(scene, "RandomButton", poseMenu, "Random");
    catalogueButton = &AddButton(scene, "PoseCatalogButton", poseMenu, "[ad] Pose Catalog");
    leftPoseButton = &AddButton(scene, "PoseButtonL", &canvas, "Pose L");
    rightPoseButton = &AddButton(scene, "PoseButtonR", &canvas, "Pose R");
    mixSlider = &AddElement<ui::Slider>(scene, "MixSlider", &canvas);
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

    posing->randomButtonManager = randomButton;
    posing->poseCatalogButton = catalogueButton;
    posing->leftPoseButtonManager = leftPoseButton;
    posing->rightPoseButtonManager = rightPoseButton;
    posing->mixSlider = mixSlider;
    posing->poseMenuParent_ob = poseMenu;
    posing->cameraControlArea = cameraArea;
    posing->uiHiddenButton_ob = hideButton;
    posing->observationCamera = viewerCamera;
    posing->_observationObject = arPivot;
    posing->isARMode = [this] { return arMode; };
    for (GameObject* piece : presetPieces) posing->presetPoseUIElements.push_back(piece);
    for (GameObject* piece : originalPieces) posing->originalPoseUIElements.push_back(piece);
    posing->noteTextSecond = note;
    posing->buttonLanguageManager = language;
    posing->_modelNumberManager = slots;
    language->poseButton_L = leftPoseButton;
    language->poseButton_R = rightPoseButton;

    mixer = &scene.CreateObject("AnimationMixManager").AddComponent<AnimationMixManager>();
    posing->_animationMixManager = mixer;
    speedSlider = &AddElement<ui::Slider>(scene, "PlaySpeedSlider", &canvas);
    speedSlider->SetMaxValue(3.0f);
    speedSlider->SetValue(1.0f);
    startMarker = &AddElement<ui::RectTransform>(scene, "MixStartPointBar", &mixSlider->gameObject());
    endMarker = &AddElement<ui::RectTransform>(scene, "MixEndPointBar", &mixSlider->gameObject());
    playButton = &AddButton(scene, "PlayButton", &canvas, "Play");
    stopButton = &AddButton(scene, "StopButton", &canvas, "Stop");
    mixer->mixSlider = mixSlider;
    mixer->posePlaySpeedRatioSlider = speedSlider;
    mixer->mixStartPointBar_rect = startMarker;
    mixer->mixEndPointBar_rect = endMarker;
    mixer->animationPlayButton_ob = &playButton->gameObject();
    mixer->animationStopButton_ob = &stopButton->gameObject();
    mixer->_modelNumberManager = slots;

    // The interface's wiring of the mixer's controls.
    mixSlider->onValueChanged.AddPersistentListener([this](float value) { mixer->SetMixValue(value); },
                                                    mixer);
    speedSlider->onValueChanged.AddPersistentListener([this](float value) { mixer->SetPlaySpeed(value); },
                                                      mixer);
    playButton->onClick.AddPersistentListener([this] {
        mixer->StartPoseAnime();
        mixer->ChangePlayStopButton();
    });
    stopButton->onClick.AddPersistentListener([this] {
        mixer->StopPoseAnime();
        mixer->ChangePlayStopButton();
    });
}

PosedModel& PosingScene::AddModel(int slot) {
    auto model = std::make_unique<PosedModel>();
    model->avatar = MakeSceneAvatar(scene, VroidLikeAvatar(), ("VRoid" + std::to_string(slot)).c_str());
    model->animator = &model->avatar.root->AddComponent<Animator>();
    model->animator->SetAvatar(model->avatar.avatar);
    model->animator->SetRuntimeAnimatorController(MakePoseMixController());
    slots->Select(Slot::At(slot));
    posing->SetVroidAnimator(*model->animator);
    mixer->SetAnimator(*model->animator);
    slots->MarkFilled(Slot::At(slot));
    models.push_back(std::move(model));
    return *models.back();
}

void PosingScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrameSeconds);
}

int PosingScene::ClipIndex(int category, const std::shared_ptr<const AnimationClip>& clip) const {
    const PoseClipList& clips = *posing->PoseClipsOfCategory(category);
    const auto found = std::find(clips.begin(), clips.end(), clip);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

std::shared_ptr<const AnimationClip> PosingScene::PlacedClip(int slot, const char* clipPlace) const {
    const auto& controller = posing->overrideController[static_cast<size_t>(slot)];
    return controller == nullptr ? nullptr : controller->GetClip(clipPlace);
}

}  // namespace kelvaro::testing
