#include "app/scene/main_scene.h"

#include <algorithm>
#include <utility>

#include "app/face/cheek_blush.h"
#include "app/face/look_at_target_parent_change.h"
#include "app/face/vroid_eye_close_switcher_cs.h"
#include "app/face/vroid_look_at_switcher_cs.h"
#include "app/scene/built_in_avatar.h"
#include "app/scene/face_panel.h"
#include "app/scene/interface_kit.h"
#include "app/scene/mix_bar.h"
#include "app/scene/observation_touch_gate.h"
#include "app/scene/placement_panel.h"
#include "app/scene/pose_assets.h"
#include "app/scene/pose_menu_panel.h"
#include "app/scene/refresh_labels_on_start.h"
#include "app/scene/slot_bar.h"
#include "app/scene/slot_selection.h"
#include "app/scene/stage.h"
#include "app/scene/status_overlays.h"
#include "app/shell/vroid_attacher_cs.h"
#include "app/shell/vroid_circle_switcher.h"
#include "app/shell/vroid_license_button_change.h"
#include "app/stage/camera_parallel_move.h"
#include "app/stage/model_place.h"
#include "app/stage/observation_camera.h"
#include "app/stage/scroll_zoom.h"
#include "app/stage/vroid_pinch_in_out.h"
#include "app/stage/vroid_rotate.h"
#include "app/ui/button_language_manager.h"
#include "platform/humanoid/pose_mix_controller.h"
#include "platform/vrm/fast_spring_bone_system.h"

namespace kelvaro {
namespace {

// The pose menu opens just below the slot bar: its top is where the posing component places it.
constexpr float kPoseMenuTop = 287.9f;
constexpr float kGapAboveMixBar = 16.0f;
// One sweep of playback takes 1 / (8 × speed) seconds: from 2.5 s down to an eighth of a second.
constexpr SpeedRange kPlaybackSpeed{0.05f, 1.0f, 0.25f};
constexpr glm::vec2 kCameraControlAreaSize{1080.0f, 1240.0f};
constexpr float kPlacementButtonTop = 300.0f;
constexpr float kFaceButtonTop = kPlacementButtonTop + 100.0f;
// The camera moves this many units per pixel that the fingers spread: 400 pixels bring it 2 units closer.
constexpr float kPinchZoomSpeed = 0.1f;

template <class T, class... Args>
T& AddSingle(Scene& scene, const char* name, Args&&... args) {
    return scene.CreateObject(name).AddComponent<T>(std::forward<Args>(args)...);
}

// Every component of the scene, made before any of them is configured so that they can refer to each
// other.
struct Components {
    ModelNumberManager& slots;
    vrm::FastSpringBoneSystem& springs;
    ButtonLanguageManager& language;
    ChangeAnimationClip& posing;
    AnimationMixManager& mixer;
    VRoidAttacher_cs& attacher;
    VRoidCircleSwitcher& rings;
    VRoidLicenseButtonChange& licenseButtons;
    VRoidDestroyButton& destroyer;
    VRoidMain& shell;
    MyVRMImporter& importer;
    ModelPlace& placement;
    VRoidRotate& rotation;
    VRoidPinchInOut& pinchScale;
    VRoidEyeCloseSwitcher_cs& blinks;
    VRoidLookAtSwitcher_cs& gazes;
    LookAtTargetParentChange& gazeTarget;
};

Components MakeComponents(Scene& scene, FilePicker& picker, JobPool& jobs) {
    return {
        AddSingle<ModelNumberManager>(scene, "ModelNumberManager"),
        AddSingle<vrm::FastSpringBoneSystem>(scene, "FastSpringBoneSystem", jobs),
        AddSingle<ButtonLanguageManager>(scene, "ButtonLanguageManager"),
        AddSingle<ChangeAnimationClip>(scene, "ChangeAnimationClip"),
        AddSingle<AnimationMixManager>(scene, "AnimationMixManager"),
        AddSingle<VRoidAttacher_cs>(scene, "VRoidAttacher"),
        AddSingle<VRoidCircleSwitcher>(scene, "VRoidCircleSwitcher"),
        AddSingle<VRoidLicenseButtonChange>(scene, "VRoidLicenseButtonChange"),
        AddSingle<VRoidDestroyButton>(scene, "VRoidDestroyButton"),
        AddSingle<VRoidMain>(scene, "Models"),
        AddSingle<MyVRMImporter>(scene, "VRMImporter", picker, jobs),
        AddSingle<ModelPlace>(scene, "ModelPlace"),
        AddSingle<VRoidRotate>(scene, "VRoidRotate"),
        AddSingle<VRoidPinchInOut>(scene, "VRoidPinchInOut"),
        AddSingle<VRoidEyeCloseSwitcher_cs>(scene, "VRoidEyeCloseSwitcher"),
        AddSingle<VRoidLookAtSwitcher_cs>(scene, "VRoidLookAtSwitcher"),
        AddSingle<LookAtTargetParentChange>(scene, "LookAtTargetParentChange"),
    };
}

struct Interface {
    GameObject& cameraControlArea;
    SlotBar slotBar;
    PlacementPanel placement;
    FacePanel face;
    PoseMenuPanel poseMenu;
    MixBar mixBar;
    StatusOverlays overlays;
};

// In drawing order: later pieces lie on top.
Interface BuildInterface(Scene& scene, GameObject& canvas) {
    // The observation camera takes the touches inside this area; the posing component moves it to the
    // side opposite the pose menu.
    GameObject& cameraArea =
        kit::Element(scene, "CameraControlArea", canvas, kit::TopCentre(0.0f, kCameraControlAreaSize));
    SlotBar slotBar = BuildSlotBar(scene, canvas);
    PlacementPanel placement =
        BuildPlacementPanel(scene, canvas, kMixBarHeight + kGapAboveMixBar, kPlacementButtonTop);
    FacePanel face = BuildFacePanel(scene, canvas, kFaceButtonTop);
    PoseMenuPanel poseMenu = BuildPoseMenuPanel(scene, canvas, kPoseMenuTop, kMixBarHeight + kGapAboveMixBar);
    MixBar mixBar = BuildMixBar(scene, canvas, kPlaybackSpeed);
    StatusOverlays overlays = BuildStatusOverlays(scene, canvas, kMixBarHeight + kGapAboveMixBar);
    return {cameraArea,          std::move(slotBar), std::move(placement), std::move(face),
            std::move(poseMenu), std::move(mixBar),  std::move(overlays)};
}

void ConfigureShell(Components& c, const Interface& ui, bool importOverFrames) {
    for (auto& controller : c.attacher.animatorController_array) controller = MakePoseMixController();
    c.attacher.sekimenVroidPrefab = std::make_shared<const CheekBlushTemplate>();
    c.attacher._changeAnimationClip = c.posing;
    c.attacher._animationMixManager = c.mixer;
    c.attacher._modelNumberManager = c.slots;

    const SlotBar& bar = ui.slotBar;
    c.shell.vRoidAttacher_cs = c.attacher;
    c.shell._modelNumberManager = c.slots;
    c.shell._animationMixManager = c.mixer;
    c.shell._modelPlace = c.placement;
    // After each hand-off the rotation sliders show the new avatar's filed orientation.
    c.shell.transformButton = ui.placement.resetRotationButton;
    c.shell.vroidReadButton = bar.loadButtons;
    c.shell.vRoidImage_ob = bar.markers;
    c.shell.charactorImage_array = bar.pictures;
    c.shell.vRoidCircleSwitcher = c.rings;
    c.rings.circleLine_array = bar.rings;

    c.destroyer._modelNumberManager = c.slots;
    c.destroyer.loadVroidButton_array = bar.loadButtons;
    c.destroyer.vRoidImage_ob = bar.markers;
    c.destroyer._vRoidLicenseButtonChange = c.licenseButtons;

    c.importer.vrmImportErrorText = ui.overlays.importErrorText;
    c.importer.loadingPanel = ui.overlays.loadingPanel;
    c.importer.m_useAsync = importOverFrames;
    c.importer.vRoidMain = c.shell;
    c.importer.fastSpringBoneSystem = c.springs;
}

void ConfigurePosing(Components& c, const Interface& ui, PoseCategoryClips clips) {
    const PoseMenuPanel& menu = ui.poseMenu;
    const MixBar& mix = ui.mixBar;
    for (int category = 0; category < kPoseCategoryCount; ++category) {
        *c.posing.PoseClipsOfCategory(category) = std::move(clips[static_cast<size_t>(category)]);
    }
    c.posing.poseButtonManager_array = menu.poseButtons;
    c.posing.randomButtonManager = menu.randomButton;
    c.posing.poseCatalogButton = menu.poseCatalogButton;
    c.posing.leftPoseButtonManager = mix.leftPoseButton;
    c.posing.rightPoseButtonManager = mix.rightPoseButton;
    c.posing.mixSlider = mix.mixSlider;
    c.posing.poseMenuParent_ob = menu.menu;
    c.posing.cameraControlArea = ui.cameraControlArea;
    c.posing.presetPoseUIElements = {menu.poseList->gameObject(), menu.footer};
    c.posing.buttonLanguageManager = c.language;
    c.posing._animationMixManager = c.mixer;
    c.posing._modelNumberManager = c.slots;

    ButtonLanguageManager& language = c.language;
    language.poseButton_L = mix.leftPoseButton;
    language.poseButton_R = mix.rightPoseButton;
    Ref<ui::Button>* categoryFields[kPoseCategoryCount] = {
        &language.standing1PoseButtonManager,    &language.standing2PoseButtonManager,
        &language.standing3PoseButtonManager,    &language.crouchingPoseButtonManager,
        &language.standingkneePoseButtonManager, &language.sitPoseButtonManager,
        &language.chairPoseButtonManager,        &language.falldownPoseButtonManager,
        &language.sleepyPoseButtonManager,       &language.gymnasticPoseButtonManager,
        &language.restPoseButtonManager,         &language.groundPoseButtonManager,
        &language.tread_onPoseButtonManager,     &language.apologizePoseButtonManager,
        &language.grabPoseButtonManager,         &language.jumpPoseButtonManager,
        &language.flyPoseButtonManager,
    };
    for (int category = 0; category < kPoseCategoryCount; ++category) {
        *categoryFields[category] = menu.categoryButtons[static_cast<size_t>(category)];
    }
    language.originalPoseButtonManager = menu.originalCategoryButton;

    c.mixer.mixSlider = mix.mixSlider;
    c.mixer.posePlaySpeedRatioSlider = mix.speedSlider;
    c.mixer.mixStartPointBar_rect = mix.startMarker;
    c.mixer.mixEndPointBar_rect = mix.endMarker;
    c.mixer.animationPlayButton_ob = mix.playButton->gameObject();
    c.mixer.animationStopButton_ob = mix.stopButton->gameObject();
    c.mixer._modelNumberManager = c.slots;
    c.mixer.posePlaySpeedRatio.fill(kPlaybackSpeed.initial);
}

// Each control's handler holds the component it calls by Ref and names it as the listener's target, so a
// control that outlives the component calls nothing.
void WireSlotBar(Scene& scene, Components& c, const SlotBar& bar, const Ref<GameObject>& placementPanel) {
    auto& selection = AddSingle<SlotSelection>(scene, "SlotSelection");
    selection.slots = c.slots;
    selection.mixer = c.mixer;
    selection.posing = c.posing;
    selection.highlight = bar.currentSlot;
    selection.shell = c.shell;
    selection.importer = c.importer;
    selection.blinks = c.blinks;
    selection.gazes = c.gazes;
    selection.rotation = c.rotation;
    selection.placementPanel = placementPanel;
    const Ref<SlotSelection> select = selection;
    for (int n = 0; n < kModelSlotCount; ++n) {
        const auto slot = static_cast<size_t>(n);
        bar.slotButtons[slot]->onClick.AddPersistentListener([select, n] { select->Select(n); }, &selection);
        bar.loadButtons[slot]->onClick.AddPersistentListener([select, n] { select->ImportInto(n); },
                                                             &selection);
    }
    const Ref<VRoidDestroyButton> destroyer = c.destroyer;
    bar.deleteButton->onClick.AddPersistentListener([destroyer] { destroyer->SetDestroyButton(); },
                                                    &c.destroyer);
    bar.currentSlot->Select(c.slots.modelNumber);
}

void WirePoseMenu(Components& c, const PoseMenuPanel& menu) {
    const Ref<ChangeAnimationClip> posing = c.posing;
    const Ref<HighlightGroup> highlight = menu.category;
    const Ref<ui::ScrollRect> list = menu.poseList;
    for (int category = 0; category < kPoseCategoryCount; ++category) {
        menu.categoryButtons[static_cast<size_t>(category)]->onClick.AddPersistentListener(
            [posing, highlight, list, category] {
                posing->SetPoseNameAndMethod(category);
                if (highlight) highlight->Select(category);
                if (list) list->SetVerticalNormalizedPosition(1.0f);
            },
            &c.posing);
    }
    menu.category->Select(0);  // the posing component shows category 0 when it starts
}

void WireMixBar(Components& c, const MixBar& mix) {
    const Ref<ChangeAnimationClip> posing = c.posing;
    const Ref<AnimationMixManager> mixer = c.mixer;
    mix.leftPoseButton->onClick.AddPersistentListener([posing] { posing->ChangePosePanelLeftButton(); },
                                                      &c.posing);
    mix.rightPoseButton->onClick.AddPersistentListener([posing] { posing->ChangePosePanelRightButton(); },
                                                       &c.posing);
    mix.mixSlider->onValueChanged.AddPersistentListener([mixer](float value) { mixer->SetMixValue(value); },
                                                        &c.mixer);
    mix.speedSlider->onValueChanged.AddPersistentListener(
        [mixer](float value) { mixer->SetPlaySpeed(value); }, &c.mixer);
    mix.rangeStartButton->onClick.AddPersistentListener([mixer] { mixer->SetLeftAnimeRange(); }, &c.mixer);
    mix.rangeEndButton->onClick.AddPersistentListener([mixer] { mixer->SetRightAnimeRange(); }, &c.mixer);
    mix.playButton->onClick.AddPersistentListener(
        [mixer] {
            mixer->StartPoseAnime();
            mixer->ChangePlayStopButton();
        },
        &c.mixer);
    mix.stopButton->onClick.AddPersistentListener(
        [mixer] {
            mixer->StopPoseAnime();
            mixer->ChangePlayStopButton();
        },
        &c.mixer);
}

void WireHoldButton(const HoldButton& arrow, const Ref<ModelPlace>& place, void (ModelPlace::*press)(),
                    void (ModelPlace::*release)()) {
    arrow.events->onPointerDown.AddPersistentListener(
        [place, press](const ui::PointerEventData&) { (place.Get()->*press)(); }, place.Get());
    arrow.events->onPointerUp.AddPersistentListener(
        [place, release](const ui::PointerEventData&) { (place.Get()->*release)(); }, place.Get());
}

void ConfigurePlacement(Components& c, const Stage& stage, const SceneInput& input) {
    ModelPlace& place = c.placement;
    place._modelNumberManager = c.slots;
    place.shadowPlane = stage.shadowFloor;
    place.ObservationCameraObject_ob = stage.cameraTarget;
    place.input = &input.input;
    place.eventSystem = &input.events;
    c.rotation._modelNumberManager = c.slots;
    c.rotation._modelPlace = c.placement;
    c.pinchScale._modelNumberManager = c.slots;
    c.pinchScale._modelPlace = c.placement;
    c.pinchScale.input = &input.input;
}

// The placement and face panels share the stage with the pose menu: its side buttons close them.
void CloseWhenThePoseMenuOpens(const Components& c, const Ref<GameObject>& panel) {
    for (const Ref<ui::Button>& sideButton :
         {c.posing.leftPoseButtonManager, c.posing.rightPoseButtonManager}) {
        sideButton->onClick.AddPersistentListener([panel] { panel->SetActive(false); }, panel.Get());
    }
}

void WirePlacementPanel(Components& c, const PlacementPanel& panel) {
    const Ref<ModelPlace> place = c.placement;
    place->moveSpeedRatioText = panel.speedLabel;
    WireHoldButton(panel.up, place, &ModelPlace::UpModelPosition, &ModelPlace::StopUpModelPosition);
    WireHoldButton(panel.down, place, &ModelPlace::DownModelPosition, &ModelPlace::StopDownModelPosition);
    WireHoldButton(panel.left, place, &ModelPlace::MoveLeftModelPosition,
                   &ModelPlace::StopMoveLeftModelPosition);
    WireHoldButton(panel.right, place, &ModelPlace::MoveRightModelPosition,
                   &ModelPlace::StopMoveRightModelPosition);
    WireHoldButton(panel.back, place, &ModelPlace::MoveBackModelPosition,
                   &ModelPlace::StopMoveBackModelPosition);
    WireHoldButton(panel.front, place, &ModelPlace::MoveFrontModelPosition,
                   &ModelPlace::StopMoveFrontModelPosition);
    panel.speedButton->onClick.AddPersistentListener([place] { place->ChangeMoveSpeed(); }, place.Get());
    panel.resetHeightButton->onClick.AddPersistentListener([place] { place->ResetY_Position(); },
                                                           place.Get());
    panel.resetPositionButton->onClick.AddPersistentListener([place] { place->ResetXYZ_Position(); },
                                                             place.Get());

    const Ref<VRoidRotate> rotation = c.rotation;
    rotation->x_slider = panel.turnSlider;
    rotation->y_slider = panel.tiltSlider;
    rotation->z_slider = panel.rollSlider;
    rotation->BindSliders();
    panel.resetRotationButton->onClick.AddPersistentListener([rotation] { rotation->ResetRotation(); },
                                                             rotation.Get());

    const Ref<VRoidPinchInOut> pinch = c.pinchScale;
    panel.scaleToggle->onValueChanged.AddPersistentListener(
        [pinch](bool on) { on ? pinch->SetTrueScaleFlag() : pinch->SetFalseScaleFlag(); }, pinch.Get());
    panel.resetScaleButton->onClick.AddPersistentListener([pinch] { pinch->ResetScale(); }, pinch.Get());

    // Opening the panel closes the pose menu. An open panel shows the angles of the avatar it acts on.
    const Ref<GameObject> shown = panel.panel;
    const Ref<ChangeAnimationClip> posing = c.posing;
    panel.openButton->onClick.AddPersistentListener(
        [shown, rotation, posing] {
            const bool open = !shown->activeSelf();
            shown->SetActive(open);
            if (!open) return;
            // An open pose menu closes as its side button closes it, which gives the camera its gestures
            // back.
            if (posing->pose_button == POSE_BUTTON_TYPE::LEFT_POSE_BUTTON)
                posing->ChangePosePanelLeftButton();
            if (posing->pose_button == POSE_BUTTON_TYPE::RIGHT_POSE_BUTTON)
                posing->ChangePosePanelRightButton();
            rotation->DefaultModelRotation();
        },
        rotation.Get());
    CloseWhenThePoseMenuOpens(c, shown);
}

// Every avatar looks at one shared target, which hangs under the viewer camera. The switches show the
// current slot's state; choosing a slot shows that slot's again (SlotSelection).
void WireFace(Scene& scene, Components& c, const FacePanel& panel, const Stage& stage) {
    GameObject& target = scene.CreateObject("LookAtTarget");
    c.attacher.lookAtTargetObject = target;
    c.gazeTarget.lookAtTargetObject = target;
    c.gazeTarget.subCamera = stage.camera.gameObject();
    c.gazeTarget.ChangeLookAtTargetParentSubCamera();

    const Ref<VRoidEyeCloseSwitcher_cs> blinks = c.blinks;
    blinks->_modelNumberManager = c.slots;
    blinks->autoBlinkToggle = panel.autoBlinkToggle;
    panel.autoBlinkToggle->SetIsOnWithoutNotify(true);  // every slot blinks until the user says otherwise
    panel.autoBlinkToggle->onValueChanged.AddPersistentListener([blinks](bool) { blinks->ChangeAutoBlink(); },
                                                                blinks.Get());
    c.attacher.vRoidEyeCloseSwitcher_cs = blinks;

    const Ref<VRoidLookAtSwitcher_cs> gazes = c.gazes;
    gazes->_modelNumberManager = c.slots;
    gazes->lookAtToggle = panel.lookAtToggle;
    panel.lookAtToggle->onValueChanged.AddPersistentListener([gazes](bool) { gazes->ChangeLookAt(); },
                                                             gazes.Get());
    c.attacher.vRoidLookAtSwitcher_cs = gazes;

    const Ref<GameObject> shown = panel.panel;
    panel.openButton->onClick.AddPersistentListener([shown] { shown->SetActive(!shown->activeSelf()); },
                                                    shown.Get());
    CloseWhenThePoseMenuOpens(c, shown);
}

// The orbit and the pan sit on the pivot, so that the pan follows the view. The posing component
// switches the orbit off while its menu is open; the gate keeps both off while a press on the interface
// lasts.
void WireObservation(Components& c, const Stage& stage, const SceneInput& input, ObservationTouchGate& gate) {
    auto& orbit = stage.pivot.AddComponent<ObservationCamera>();
    orbit.camera = stage.camera;
    orbit.input = &input.input;
    orbit.pinchZoomSpeed = kPinchZoomSpeed;
    // A mouse has no second finger: its wheel zooms.
    auto& wheel = stage.pivot.AddComponent<ScrollZoom>();
    wheel.camera = stage.camera;
    wheel.input = &input.input;
    wheel.eventSystem = &input.events;
    auto& pan = stage.pivot.AddComponent<CameraParallelMove>();
    pan.subCamera = stage.camera.gameObject();
    pan.input = &input.input;
    c.posing.observationCamera = orbit;

    gate.orbit = orbit;
    gate.pan = pan;
    gate.posing = c.posing;
    gate.input = &input.input;
    gate.events = &input.events;
}

}  // namespace

void MainScene::FitToScreen(glm::ivec2 pixels) const {
    if (!canvas) return;
    canvas->pixelSize = glm::vec2(pixels);
    const glm::vec2 scale = canvas->pixelSize / kReferenceScreen;
    canvas->scaleFactor = std::max(std::min(scale.x, scale.y), 1e-3f);
}

SceneResult<MainScene> BuildMainScene(Scene& scene, FilePicker& picker, JobPool& jobs,
                                      const SceneInput& input, const MainSceneOptions& options) {
    SceneResult<PoseCategoryClips> clips = LoadPoseCategories(options.assets.poses);
    if (!clips) return clips.error();
    SceneResult<vrm::LoadedAvatar> builtIn = LoadBuiltInAvatar(scene, jobs, options.assets.builtInAvatar);
    if (!builtIn) return builtIn.error();

    // First of all, so that it sees each press before the camera controls do.
    auto& gate = AddSingle<ObservationTouchGate>(scene, "ObservationTouchGate");
    const Stage stage = BuildStage(scene);
    Components c = MakeComponents(scene, picker, jobs);
    GameObject& canvasObject = scene.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    Interface ui = BuildInterface(scene, canvasObject);

    ConfigureShell(c, ui, options.importOverFrames);
    ConfigurePosing(c, ui, std::move(clips.value()));
    WireSlotBar(scene, c, ui.slotBar, ui.placement.panel);
    WirePoseMenu(c, ui.poseMenu);
    WireMixBar(c, ui.mixBar);
    ConfigurePlacement(c, stage, input);
    WirePlacementPanel(c, ui.placement);
    WireObservation(c, stage, input, gate);
    WireFace(scene, c, ui.face, stage);

    // Both start after the posing component, which relabels the category buttons when it starts.
    auto& labels = AddSingle<RefreshLabelsOnStart>(scene, "RefreshLabelsOnStart");
    labels.buttons.assign(ui.poseMenu.categoryButtons.begin(), ui.poseMenu.categoryButtons.end());
    labels.buttons.push_back(ui.poseMenu.originalCategoryButton);
    AddSingle<BuiltInAvatar>(scene, "BuiltInAvatar", std::move(builtIn.value()), Ref<VRoidMain>(c.shell),
                             Ref<vrm::FastSpringBoneSystem>(c.springs));

    MainScene built{canvas,     stage.camera, c.slots, c.shell.gameObject(), c.shell, c.destroyer,
                    c.importer, c.posing,     c.mixer, c.placement};
    built.FitToScreen(glm::ivec2(kReferenceScreen));
    return built;
}

}  // namespace kelvaro
