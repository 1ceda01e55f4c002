#include "app/scene/main_scene.h"

#include <algorithm>
#include <utility>

#include "app/face/blink_switch.h"
#include "app/face/breath_switch.h"
#include "app/face/cheek_blush.h"
#include "app/face/expression_panel.h"
#include "app/face/gaze_switch.h"
#include "app/face/gaze_target_mount.h"
#include "app/panels/face_panel.h"
#include "app/panels/interface_kit.h"
#include "app/panels/login_panel.h"
#include "app/panels/looks_panel.h"
#include "app/panels/mix_bar.h"
#include "app/panels/outreach_controls.h"
#include "app/panels/placement_panel.h"
#include "app/panels/pose_editor_panel.h"
#include "app/panels/pose_menu_panel.h"
#include "app/panels/side_docking.h"
#include "app/panels/slot_bar.h"
#include "app/panels/slot_selection.h"
#include "app/panels/stage_controls.h"
#include "app/panels/status_overlays.h"
#include "app/posing/pose_file_transfer.h"
#include "app/scene/ar_rig.h"
#include "app/scene/built_in_avatar.h"
#include "app/scene/device_services.h"
#include "app/scene/hidden_while_panels_open.h"
#include "app/scene/hub_wiring.h"
#include "app/scene/keyboard_shortcuts.h"
#include "app/scene/looks_wiring.h"
#include "app/scene/observation_touch_gate.h"
#include "app/scene/panel_behaviours.h"
#include "app/scene/pose_assets.h"
#include "app/scene/refresh_labels_on_start.h"
#include "app/scene/single_object.h"
#include "app/scene/stage.h"
#include "app/shell/avatar_set_up.h"
#include "app/shell/license_buttons.h"
#include "app/shell/slot_rings.h"
#include "app/stage/ar_pivot_turn.h"
#include "app/stage/ar_plane_controls.h"
#include "app/stage/avatar_bounds.h"
#include "app/stage/avatar_placement.h"
#include "app/stage/avatar_rotation.h"
#include "app/stage/camera_framing.h"
#include "app/stage/camera_pan.h"
#include "app/stage/mouse_pan.h"
#include "app/stage/move_direction.h"
#include "app/stage/orbit_camera.h"
#include "app/stage/pinch_scale.h"
#include "app/stage/scroll_zoom.h"
#include "app/stage/stage_mode_switch.h"
#include "app/stage/stage_view_shift.h"
#include "app/stage/start_mode_decision.h"
#include "app/ui/button_language.h"
#include "app/ui/overlapping_panel_closer.h"
#include "app/ui/translations.h"
#include "platform/humanoid/pose_mix_controller.h"
#include "platform/render/material.h"
#include "platform/render/primitive_meshes.h"
#include "platform/ui/event_trigger.h"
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
// The Hub button lies between the placement and face buttons, so that the face panel, which hangs under
// its button, covers none of the column.
constexpr float kHubButtonTop = kPlacementButtonTop + 100.0f;
constexpr float kFaceButtonTop = kHubButtonTop + 100.0f;
constexpr float kLooksButtonTop = kPlacementButtonTop;
// The stage controls continue the left column under the looks panel's three buttons.
constexpr float kStageButtonTop = kLooksButtonTop + 300.0f;
// The stage's notes lie just under the slot bar, above the avatar's head.
constexpr float kStageNoteTop = kPoseMenuTop;
// The camera moves this many units per pixel that the fingers spread: 400 pixels bring it 2 units closer.
constexpr float kPinchZoomSpeed = 0.1f;

// The components that several steps below use. Each is made by the step that can give it its
// collaborators, in the order of what needs what.
struct Components {
    ModelSlots& slots;
    vrm::FastSpringBoneSystem& springs;
    ar::ArSession& arSession;
    // Made by ConfigurePosing and ConfigureFace, which need the interface.
    Ref<PoseLibrary> posing = {};
    Ref<PoseMixer> mixer = {};
    Ref<ButtonLanguage> language = {};
    Ref<BlinkSwitch> blinks = {};
    Ref<GazeSwitch> gazes = {};
    Ref<ExpressionPanel> expressions = {};
    Ref<BreathSwitch> breathing = {};
    // The keyboard of the blink's test hook, and whether typing has it.
    const Input* keys = nullptr;
    std::function<bool()> keyboardTaken = {};
    // Made by ConfigureShell, which needs all of the above.
    Ref<AvatarSetUp> setUp = {};
    Ref<AvatarHandOff> handOff = {};
    Ref<AvatarDeletion> deletion = {};
    Ref<AvatarFileImporter> importer = {};
    Ref<LicenseButtons> licenseButtons = {};
};

struct Interface {
    GameObject& cameraControlArea;
    SlotBar slotBar;
    PerSlot<Ref<ui::Button>> licenseButtons;
    PlacementPanel placement;
    ui::Button& hubButton;
    FacePanel face;
    LooksPanel looks;
    PoseMenuPanel poseMenu;
    MixBar mixBar;
    PoseEditorPanel poseEditor;
    StageControls stage;
    StatusOverlays overlays;
};

// In drawing order: later pieces lie on top.
Interface BuildInterface(Scene& scene, GameObject& canvas) {
    // The observation camera takes the touches inside this area; the posing component moves it to the
    // side opposite the pose menu.
    GameObject& cameraArea =
        kit::Element(scene, "CameraControlArea", canvas, kit::TopCentre(0.0f, kCameraControlAreaSize));
    SlotBar slotBar = BuildSlotBar(scene, canvas);
    // Under the panels and the pose menu, which cover them while they are open.
    StageControls stage = BuildStageControls(scene, canvas, kStageButtonTop, kStageNoteTop);
    PlacementPanel placement =
        BuildPlacementPanel(scene, canvas, kMixBarHeight + kGapAboveMixBar, kPlacementButtonTop);
    ui::Button& hubButton = BuildHubButton(scene, canvas, kHubButtonTop);
    FacePanel face = BuildFacePanel(scene, canvas, kFaceButtonTop, kMixBarHeight + kGapAboveMixBar);
    LooksPanel looks = BuildLooksPanel(scene, canvas, kMixBarHeight + kGapAboveMixBar, kLooksButtonTop);
    PoseMenuPanel poseMenu = BuildPoseMenuPanel(scene, canvas, kPoseMenuTop, kMixBarHeight + kGapAboveMixBar);
    MixBar mixBar = BuildMixBar(scene, canvas, kPlaybackSpeed);
    PoseEditorPanel poseEditor = BuildPoseEditorPanel(scene, canvas, kMixBarHeight + kGapAboveMixBar);
    StatusOverlays overlays = BuildStatusOverlays(scene, canvas, kMixBarHeight + kGapAboveMixBar);
    PerSlot<SlotControls> slotControls;
    for (const Slot slot : Slot::All()) slotControls[slot] = slotBar.columns[slot].controls;
    PerSlot<Ref<ui::Button>> licenseButtons = BuildLicenseButtons(scene, slotControls);
    return {cameraArea,        std::move(slotBar),    std::move(licenseButtons), std::move(placement),
            hubButton,         std::move(face),       std::move(looks),          std::move(poseMenu),
            std::move(mixBar), std::move(poseEditor), std::move(stage),          std::move(overlays)};
}

void ConfigureShell(Scene& scene, Components& c, const Interface& ui, AvatarPlacement& placement,
                    FilePicker& picker, JobPool& jobs, bool importOverFrames) {
    PerSlot<std::shared_ptr<const AnimatorController>> controllers;
    for (auto& controller : controllers) controller = MakePoseMixController();
    c.setUp = AddSingle<AvatarSetUp>(scene, "VRoidAttacher",
                                     AvatarSetUp::Dependencies{
                                         .slots = c.slots,
                                         .controllers = std::move(controllers),
                                         .cheekBlushTemplate = std::make_shared<const CheekBlushTemplate>(),
                                         .posing = c.posing,
                                         .mixer = c.mixer,
                                         .blinks = c.blinks,
                                         .gazes = c.gazes,
                                         .expressions = c.expressions,
                                         .breathing = c.breathing,
                                         .keys = c.keys,
                                         .keyboardTaken = c.keyboardTaken,
                                     });

    PerSlot<SlotControls> controls;
    PerSlot<Ref<GameObject>> rings;
    PerSlot<Ref<GameObject>> licenses;
    for (const Slot slot : Slot::All()) {
        controls[slot] = ui.slotBar.columns[slot].controls;
        rings[slot] = ui.slotBar.columns[slot].ring;
        licenses[slot] = ui.licenseButtons[slot]->gameObject();
    }
    auto& slotRings = AddSingle<SlotRings>(scene, "VRoidCircleSwitcher", rings);
    auto& licenseButtons = AddSingle<LicenseButtons>(scene, "VRoidLicenseButtonChange", licenses);
    c.licenseButtons = licenseButtons;
    c.deletion =
        AddSingle<AvatarDeletion>(scene, "VRoidDestroyButton",
                                  AvatarDeletion::Dependencies{c.slots, controls, licenseButtons, slotRings});
    c.handOff = AddSingle<AvatarHandOff>(scene, "Models",
                                         AvatarHandOff::Dependencies{
                                             .setUp = c.setUp,
                                             .slots = c.slots,
                                             .rings = slotRings,
                                             .controls = controls,
                                             // After each hand-off the rotation sliders show the new
                                             // avatar's filed orientation.
                                             .afterHandOffButton = ui.placement.resetRotationButton,
                                             .mixer = c.mixer,
                                             .placement = placement,
                                         });
    c.importer = AddSingle<AvatarFileImporter>(
        scene, "VRMImporter",
        AvatarFileImporter::Dependencies{picker, jobs, c.handOff, c.springs, ui.overlays.loadingPanel,
                                         ui.overlays.importErrorText},
        AvatarFileImporter::Settings{.buildOverFrames = importOverFrames});
}

// Shown in the original-pose interface; in AR mode only pieces 2 and 3 (the store's buttons and the note).
void AddOriginalPosePieces(PoseLibrary::Controls& controls, const PoseEditorPanel& editor) {
    controls.originalPieces = {editor.panel, editor.handPictures, editor.storeBar, editor.notePanel,
                               editor.fileBar};
    controls.note = *editor.note;
}

// The main buttons and windows that the language manager relabels on a Japanese device.
ButtonLanguage::MainControls MainButtonsOf(const Interface& ui) {
    ButtonLanguage::MainControls main;
    main.buttons[Index(MainButton::RandomPose)] = ui.poseMenu.randomButton;
    main.buttons[Index(MainButton::BackgroundPanel)] = ui.looks.tabs[0];
    main.buttons[Index(MainButton::EffectPanel)] = ui.looks.tabs[1];
    main.buttons[Index(MainButton::ShadowPanel)] = ui.looks.tabs[2];
    main.buttons[Index(MainButton::SpecialOptions)] = ui.looks.tabs[3];
    main.buttons[Index(MainButton::PoseCatalog)] = ui.poseMenu.poseCatalogButton;
    main.buttons[Index(MainButton::CopyPose)] = ui.poseEditor.copyButton;
    main.poseSaveWindow = ui.poseEditor.saveConfirmation;
    return main;
}

// The language table, the mixer and the pose library, each made after what it needs.
void ConfigurePosing(Scene& scene, Components& c, const Interface& ui, PoseCategoryClips clips) {
    const PoseMenuPanel& menu = ui.poseMenu;
    const MixBar& mix = ui.mixBar;
    ButtonLanguage::Buttons labelled;
    for (PoseCategory category : kPoseCategories) {
        labelled[Index(CategoryButtonOf(category))] = menu.categoryButtons[Index(category)];
    }
    labelled[Index(LabelledButton::OriginalCategory)] = menu.originalCategoryButton;
    labelled[Index(LabelledButton::LeftPose)] = mix.leftPoseButton;
    labelled[Index(LabelledButton::RightPose)] = mix.rightPoseButton;
    auto& language = AddSingle<ButtonLanguage>(scene, "ButtonLanguageManager", labelled, MainButtonsOf(ui));
    c.language = language;

    c.mixer = AddSingle<PoseMixer>(
        scene, "AnimationMixManager", c.slots,
        PoseMixer::Controls{mix.mixSlider, mix.speedSlider, mix.startMarker, mix.endMarker,
                            mix.playButton->gameObject(), mix.stopButton->gameObject()},
        kPlaybackSpeed.initial);

    PoseLibrary::Controls controls;
    controls.poseButtons = menu.poseButtons;
    controls.randomButton = menu.randomButton;
    controls.catalogueButton = menu.poseCatalogButton;
    controls.leftPoseButton = mix.leftPoseButton;
    controls.rightPoseButton = mix.rightPoseButton;
    controls.mixSlider = mix.mixSlider;
    controls.menu = menu.menu;
    controls.cameraControlArea = ui.cameraControlArea;
    controls.presetPieces = {menu.footer};
    AddOriginalPosePieces(controls, ui.poseEditor);
    PoseLibrary::Dependencies dependencies;
    dependencies.slots = c.slots;
    dependencies.language = language;
    dependencies.mixer = c.mixer;
    dependencies.isArMode = [session = Ref<ar::ArSession>(c.arSession)] { return session->enabled(); };
    c.posing = AddSingle<PoseLibrary>(scene, "ChangeAnimationClip", std::move(clips), std::move(controls),
                                      std::move(dependencies));
}

// The pose editor and the original-pose store sit with the pose library on "ChangeAnimationClip".
void ConfigurePoseEditor(Components& c, const PoseEditorPanel& panel, const PoseMenuPanel& menu,
                         SettingsStore* settings, MainScene& built) {
    constexpr float kSphereRadius = 0.03f;
    auto sphereLook = [](glm::vec4 color) {
        auto material = std::make_shared<render::Material>();
        material->shaderName = "VRM/UnlitTexture";
        material->SetColor("_Color", color);
        return material;
    };
    GameObject& posingObject = c.posing->gameObject();
    auto& editor = posingObject.AddComponent<PoseEditor>(
        PoseEditor::Controls{panel.sliders, panel.captions, panel.rightHandPicture, panel.leftHandPicture,
                             panel.handSpots, panel.changeHandButton, *panel.sphereButtonIcon, *panel.panel},
        PoseEditor::Dependencies{c.slots, c.posing},
        BoneSphereLook{std::make_shared<render::Mesh>(render::MakeSphere(kSphereRadius, 16, 8)),
                       sphereLook({0.45f, 0.7f, 1.0f, 1.0f}), sphereLook({1.0f, 0.55f, 0.15f, 1.0f}),
                       kSphereRadius});
    auto& store = posingObject.AddComponent<OriginalPoseStore>(
        OriginalPoseStore::Dependencies{c.slots, c.posing, editor, c.language, menu.poseButtons,
                                        menu.randomButton, menu.poseCatalogButton, settings});
    built.poseEditor = editor;
    built.originalPoses = store;
}

void WireClick(const Ref<ui::Button>& button, Component& target, std::function<void()> call) {
    button->onClick.AddPersistentListener(std::move(call), &target);
}

void WirePoseEditor(const MainScene& built, const PoseEditorPanel& panel, const PoseMenuPanel& menu) {
    const Ref<PoseEditor> editor = built.poseEditor;
    const Ref<OriginalPoseStore> store = built.originalPoses;
    const Ref<HighlightGroup> highlight = menu.category;
    const Ref<ui::ScrollRect> list = menu.poseList;
    WireClick(menu.originalCategoryButton, *store, [store, highlight, list] {
        store->ShowOriginalCategory();
        highlight->Select(static_cast<int>(kPoseCategoryCount));
        list->SetVerticalNormalizedPosition(1.0f);
    });
    // Editing needs the stage: an open pose menu closes as its side button closes it.
    const Ref<PoseLibrary> posing = built.posing;
    WireClick(panel.startButton, *editor, [editor, posing] {
        if (const PoseMenuSide side = posing->openSide(); side != PoseMenuSide::None)
            posing->PressSideButton(side);
        editor->StartEditMode();
        editor->ShowHandSpots();
    });
    WireClick(panel.endButton, *editor, [editor] { editor->CloseEditor(); });
    WireClick(panel.sphereButton, *editor, [editor] { editor->ToggleSpheres(); });
    WireClick(panel.changeHandButton, *editor, [editor] {
        editor->ShowHandSpots();
        editor->CycleHandPicture();
    });
    WireClick(panel.undoButton, *editor, [editor] { editor->Undo(); });
    WireClick(panel.redoButton, *editor, [editor] { editor->Redo(); });
    WireClick(panel.mirrorButton, *editor, [editor] { editor->MirrorWorkingPose(); });
    for (size_t spot = 0; spot < kHandSpotCount; ++spot) {
        WireClick(panel.handSpotButtons[spot], *editor, [editor, spot] { editor->SelectFinger(spot); });
    }
    // A finished drag of any slider is one step of undo.
    for (const Ref<ui::Slider>& slider : panel.sliders) {
        auto& drag = slider->gameObject().AddComponent<ui::EventTrigger>();
        drag.onPointerDown.AddPersistentListener(
            [editor](const ui::PointerEventData&) { editor->BeginSliderChange(); }, editor.Get());
        drag.onPointerUp.AddPersistentListener(
            [editor](const ui::PointerEventData&) { editor->EndSliderChange(); }, editor.Get());
    }

    const Ref<ui::ModalWindow> confirmation = panel.saveConfirmation;
    WireClick(panel.saveButton, *confirmation, [confirmation] { confirmation->Open(); });
    WireClick(panel.confirmYesButton, *store, [store, confirmation] {
        store->SaveWorkingPose();
        confirmation->Close();
    });
    WireClick(panel.confirmNoButton, *confirmation, [confirmation] { confirmation->Close(); });
    WireClick(panel.cancelButton, *store, [store] { store->CancelEdit(); });
    WireClick(panel.copyButton, *store, [store] { store->CopyCurrentPose(); });
    WireClick(panel.pasteButton, *store, [store] { store->PasteCopiedPose(); });
}

// VRM Animation pose files, beside the original-pose store.
void ConfigurePoseFiles(FilePicker& picker, const PoseEditorPanel& panel, MainScene& built) {
    auto& files = built.posing->gameObject().AddComponent<PoseFileTransfer>(
        PoseFileTransfer::Dependencies{picker, built.poseEditor, built.originalPoses, panel.fileStatus});
    built.poseFiles = files;
    const Ref<PoseFileTransfer> transfer(&files);
    WireClick(panel.exportPoseButton, files, [transfer] { transfer->ExportCurrentPose(); });
    WireClick(panel.exportStoredPoseButton, files, [transfer] { transfer->ExportStoredPose(); });
    WireClick(panel.importPoseButton, files, [transfer] { transfer->ImportIntoTarget(); });
}

// Each pose button shows its pose's picture: the chosen category's, or the stored poses', made again after
// a save, a paste or an imported pose file.
void WirePosePictures(Scene& scene, const PoseMenuPanel& menu, const PoseEditorPanel& panel,
                      std::array<std::vector<PosePictureSubject>, kPoseCategoryCount> presets,
                      const std::filesystem::path& cache, MainScene& built) {
    auto& pictures = AddSingle<PosePictures>(scene, "PosePictures", menu.posePictures, cache);
    built.posePictures = pictures;
    const Ref<PosePictures> shown = pictures;
    const Ref<OriginalPoseStore> store = built.originalPoses;
    auto originalShown = std::make_shared<bool>(false);
    auto subjects = std::make_shared<const std::array<std::vector<PosePictureSubject>, kPoseCategoryCount>>(
        std::move(presets));
    for (PoseCategory category : kPoseCategories) {
        menu.categoryButtons[Index(category)]->onClick.AddPersistentListener(
            [shown, subjects, originalShown, category] {
                *originalShown = false;
                shown->Show((*subjects)[Index(category)]);
            },
            &pictures);
    }
    auto showOriginals = [shown, store, originalShown] {
        *originalShown = true;
        shown->Show(OriginalPoseSubjects(store->table()));
    };
    WireClick(menu.originalCategoryButton, pictures, showOriginals);
    for (const Ref<ui::Button>& saving : {panel.confirmYesButton, panel.pasteButton}) {
        WireClick(saving, pictures, [showOriginals, originalShown] {
            if (*originalShown) showOriginals();
        });
    }
    built.poseFiles->poseStored.AddPersistentListener(
        [showOriginals, originalShown] {
            if (*originalShown) showOriginals();
        },
        &pictures);
    pictures.Show((*subjects)[Index(PoseCategory::Standing1)]);
}

// The blink, gaze and breathing switches and the expression panel, made before the set-up that registers
// each avatar with them. The panel comes after the switches, so that on a slot change it has the last
// word on the rows they show.
void ConfigureFace(Scene& scene, Components& c, const FacePanel& panel, GameObject* builtInAvatar) {
    c.blinks = AddSingle<BlinkSwitch>(scene, "VRoidEyeCloseSwitcher", c.slots, *panel.autoBlinkToggle);
    c.gazes = AddSingle<GazeSwitch>(scene, "VRoidLookAtSwitcher", c.slots, *panel.lookAtToggle,
                                    panel.eyeOffsetRows);
    c.breathing = AddSingle<BreathSwitch>(scene, "BreathSwitcher", *panel.breathToggle);
    c.expressions = AddSingle<ExpressionPanel>(
        scene, "VRoidBlendShapeController",
        ExpressionPanel::Dependencies{
            .slots = c.slots, .blinks = c.blinks, .builtInAvatar = Ref<GameObject>(builtInAvatar)},
        ExpressionPanel::Controls{.sliders = panel.sliders,
                                  .presetButtons = panel.presetButtons,
                                  .scroll = panel.scroll,
                                  .detailList = panel.list,
                                  .makeDetailRow = [&scene](GameObject& list, const std::string& shape) {
                                      return MakeDetailRow(scene, list, shape);
                                  }});
}

// Each control's handler holds the component it calls by Ref and names it as the listener's target, so a
// control that outlives the component calls nothing.
void WireSlotBar(Scene& scene, Components& c, const SlotBar& bar) {
    auto& selection = AddSingle<SlotSelection>(
        scene, "SlotSelection",
        SlotSelection::Dependencies{.slots = c.slots, .highlight = bar.currentSlot, .importer = c.importer});
    const Ref<SlotSelection> select = selection;
    for (const Slot slot : Slot::All()) {
        const SlotColumn& column = bar.columns[slot];
        column.slotButton->onClick.AddPersistentListener([select, slot] { select->Select(slot); },
                                                         &selection);
        column.controls.loadButton->onClick.AddPersistentListener(
            [select, slot] { select->ImportInto(slot); }, &selection);
    }
    const Ref<AvatarDeletion> deletion = c.deletion;
    bar.deleteButton->onClick.AddPersistentListener([deletion] { deletion->DeleteCurrentAvatar(); },
                                                    deletion.Get());
    bar.currentSlot->Select(c.slots.current().number());
}

void WirePoseMenu(const Components& c, const PoseMenuPanel& menu) {
    const Ref<PoseLibrary> posing = c.posing;
    const Ref<HighlightGroup> highlight = menu.category;
    const Ref<ui::ScrollRect> list = menu.poseList;
    for (PoseCategory category : kPoseCategories) {
        menu.categoryButtons[Index(category)]->onClick.AddPersistentListener(
            [posing, highlight, list, category] {
                posing->ShowCategory(category);
                highlight->Select(static_cast<int>(Index(category)));
                list->SetVerticalNormalizedPosition(1.0f);
            },
            posing.Get());
    }
    menu.category->Select(0);  // the posing component shows the first category when it starts
}

void WireMixBar(const Components& c, const MixBar& mix) {
    const Ref<PoseLibrary> posing = c.posing;
    const Ref<PoseMixer> mixer = c.mixer;
    mix.leftPoseButton->onClick.AddPersistentListener(
        [posing] { posing->PressSideButton(PoseMenuSide::Left); }, posing.Get());
    mix.rightPoseButton->onClick.AddPersistentListener(
        [posing] { posing->PressSideButton(PoseMenuSide::Right); }, posing.Get());
    mix.mixSlider->onValueChanged.AddPersistentListener([mixer](float value) { mixer->SetMixValue(value); },
                                                        mixer.Get());
    mix.speedSlider->onValueChanged.AddPersistentListener(
        [mixer](float value) { mixer->SetSpeedRatio(value); }, mixer.Get());
    mix.rangeStartButton->onClick.AddPersistentListener([mixer] { mixer->MarkRangeStart(); }, mixer.Get());
    mix.rangeEndButton->onClick.AddPersistentListener([mixer] { mixer->MarkRangeEnd(); }, mixer.Get());
    mix.playButton->onClick.AddPersistentListener(
        [mixer] {
            mixer->Play();
            mixer->ShowPlayStopButton();
        },
        mixer.Get());
    mix.stopButton->onClick.AddPersistentListener(
        [mixer] {
            mixer->Stop();
            mixer->ShowPlayStopButton();
        },
        mixer.Get());
}

void WireHoldButton(const HoldButton& arrow, const Ref<AvatarPlacement>& place, MoveDirection direction) {
    arrow.events->onPointerDown.AddPersistentListener(
        [place, direction](const ui::PointerEventData&) { place->Press(direction); }, place.Get());
    arrow.events->onPointerUp.AddPersistentListener(
        [place, direction](const ui::PointerEventData&) { place->Release(direction); }, place.Get());
}

// The components that move, turn and scale the current avatar.
struct PlacementComponents {
    AvatarPlacement& placement;
    AvatarRotation& rotation;
    PinchScale& pinchScale;
};

// Created before the shell is configured, which records each avatar in the placement. Choosing a slot while
// the panel is open shows that slot's avatar's angles on the rotation sliders.
PlacementComponents ConfigurePlacement(Scene& scene, const Components& c, const Stage& stage, const ArRig& ar,
                                       const PlacementPanel& panel, const SceneInput& input,
                                       const ui::Canvas& canvas) {
    const AvatarPlacement::Dependencies placementNeeds{
        .slots = c.slots,
        .input = input.input,
        .events = input.events,
        .cameraTarget = stage.cameraTarget,
        .shadowFloor = stage.shadowFloor,
        .speedLabel = panel.speedLabel,
        .arSession = Ref<Component>(ar.session),
        .planeRaycaster = Ref<ar::ArPlaneRaycaster>(ar.raycaster)};
    auto& placement = AddSingle<AvatarPlacement>(scene, "ModelPlace", placementNeeds);
    auto& rotation = AddSingle<AvatarRotation>(
        scene, "VRoidRotate", c.slots, placement,
        AvatarRotation::Controls{panel.turnSlider, panel.tiltSlider, panel.rollSlider, panel.panel});
    // The mouse's pinch acts where the pointer is over the current avatar, seen by the live camera.
    const Ref<AvatarPlacement> placed = placement;
    const Ref<const ui::Canvas> screen = canvas;
    const Ref<ar::ArSession> session = ar.session;
    const Ref<render::Camera> viewer = stage.camera;
    const Ref<render::Camera> device = ar.camera;
    auto isOverCurrentAvatar = [placed, screen, session, viewer, device](glm::vec2 point) {
        const GameObject* avatar = placed->CurrentAvatar();
        const render::Camera& camera = session->enabled() ? *device : *viewer;
        return avatar != nullptr && IsScreenPointOverAvatar(camera, screen->pixelSize, *avatar, point);
    };
    auto& pinchScale = AddSingle<PinchScale>(scene, "VRoidPinchInOut", placement, input.input,
                                             std::move(isOverCurrentAvatar));
    return {placement, rotation, pinchScale};
}

// The placement and face panels share the stage with the pose menu: its side buttons close them.
void CloseWhenThePoseMenuOpens(const Components& c, const Ref<GameObject>& panel) {
    for (const Ref<ui::Button>& sideButton :
         {c.posing->SideButton(PoseMenuSide::Left), c.posing->SideButton(PoseMenuSide::Right)}) {
        sideButton->onClick.AddPersistentListener([panel] { panel->SetActive(false); }, panel.Get());
    }
}

void WirePlacementPanel(const Components& c, const PlacementComponents& placing,
                        const PlacementPanel& panel) {
    const Ref<AvatarPlacement> place = placing.placement;
    for (const MoveDirection direction : kMoveDirections) {
        WireHoldButton(panel.arrows[Index(direction)], place, direction);
    }
    panel.speedButton->onClick.AddPersistentListener([place] { place->CycleMoveSpeed(); }, place.Get());
    panel.resetHeightButton->onClick.AddPersistentListener([place] { place->ResetHeight(); }, place.Get());
    panel.resetPositionButton->onClick.AddPersistentListener([place] { place->ResetPosition(); },
                                                             place.Get());

    const Ref<AvatarRotation> rotation = placing.rotation;
    panel.resetRotationButton->onClick.AddPersistentListener([rotation] { rotation->ResetRotation(); },
                                                             rotation.Get());

    const Ref<PinchScale> pinch = placing.pinchScale;
    panel.scaleToggle->onValueChanged.AddPersistentListener([pinch](bool on) { pinch->SetPinchScaling(on); },
                                                            pinch.Get());
    panel.resetScaleButton->onClick.AddPersistentListener([pinch] { pinch->ResetScale(); }, pinch.Get());

    // Opening the panel closes the pose menu. An open panel shows the angles of the avatar it acts on.
    const Ref<GameObject> shown = panel.panel;
    const Ref<PoseLibrary> posing = c.posing;
    panel.openButton->onClick.AddPersistentListener(
        [shown, rotation, posing] {
            const bool open = !shown->activeSelf();
            shown->SetActive(open);
            if (!open) return;
            // An open pose menu closes as its side button closes it, which gives the camera its gestures
            // back.
            if (posing->openSide() == PoseMenuSide::Left) posing->PressSideButton(PoseMenuSide::Left);
            if (posing->openSide() == PoseMenuSide::Right) posing->PressSideButton(PoseMenuSide::Right);
            rotation->ShowCurrentAngles();
        },
        rotation.Get());
    CloseWhenThePoseMenuOpens(c, shown);
}

// Every avatar looks at one shared target, which hangs under the viewer camera. The switches show the
// current slot's state, and show it again whenever a slot is chosen.
GazeTargetMount& WireFace(Scene& scene, Components& c, const FacePanel& panel, const Stage& stage,
                          const ArRig& ar) {
    GameObject& target = scene.CreateObject("LookAtTarget");
    c.setUp->SetGazeTarget(target);
    auto& mount =
        AddSingle<GazeTargetMount>(scene, "LookAtTargetParentChange", target, stage.camera.gameObject(),
                                   Ref<GameObject>(ar.camera.gameObject()));
    mount.MountOnViewerCamera();

    // Opening the panel shows the current avatar's face afresh.
    const Ref<GameObject> shown = panel.panel;
    const Ref<ExpressionPanel> expressions = c.expressions;
    panel.openButton->onClick.AddPersistentListener(
        [shown, expressions] {
            shown->SetActive(!shown->activeSelf());
            if (shown->activeSelf()) expressions->Refresh();
        },
        shown.Get());
    CloseWhenThePoseMenuOpens(c, shown);
    return mount;
}

// The orbit and the pan sit on the pivot, so that the pan follows the view. The posing component
// switches the orbit off while its menu is open; the gate keeps both off while a press on the interface
// lasts.
struct ObservationControls {
    OrbitCamera& orbit;
    ArPivotTurn& arTurn;
    CameraPan& pan;
};

ObservationControls WireObservation(Scene& scene, Components& c, const Stage& stage,
                                    const PlacementComponents& placing, const SceneInput& input,
                                    const ui::Canvas& canvas) {
    auto& orbit = stage.pivot.AddComponent<OrbitCamera>(stage.camera, input.input);
    orbit.pinchZoomSpeed = kPinchZoomSpeed;
    // A mouse has no second finger: its wheel zooms, and its right or middle button pans.
    stage.pivot.AddComponent<ScrollZoom>(stage.camera, input.input, input.events);
    auto& pan = stage.pivot.AddComponent<CameraPan>(stage.camera.gameObject(), input.input);
    const Ref<const ui::Canvas> screen = canvas;
    stage.pivot.AddComponent<MousePan>(pan, stage.camera, input.input, input.events,
                                       [screen] { return screen->pixelSize.y; });
    // The AR turn takes the touches in AR mode only.
    auto& arTurn = AddSingle<ArPivotTurn>(scene, "ObservationObject", placing.placement, input.input);
    arTurn.SetEnabled(false);
    c.posing->SetCameraControls({orbit, arTurn});
    return {orbit, arTurn, pan};
}

// The two modes of the stage, decided once at start, the camera reset and the floor-plane reset; the gate
// gives the touches back to the mode's observation control after each press on the interface.
StageModeSwitch& ConfigureStageModes(Scene& scene, const Components& c, const Stage& stage, const ArRig& ar,
                                     const PlacementComponents& placing, const PlacementPanel& panel,
                                     const StageControls& controls, const ObservationControls& observation,
                                     GazeTargetMount& gaze, const ui::Canvas& canvas,
                                     const StageOptions& options, ObservationTouchGate& gate) {
    const Ref<GazeTargetMount> mount = gaze;
    const Ref<PoseLibrary> posing = c.posing;
    const Ref<ModelSlots> slots = c.slots;
    auto& modes = AddSingle<StageModeSwitch>(
        scene, "ModeChanger",
        StageModeSwitch::Dependencies{
            .session = ar.session,
            .arCamera = ar.camera,
            .viewerCamera = stage.camera,
            .planeResetButton = controls.planeResetButton->gameObject(),
            .planeVisibilityButton = Ref<GameObject>(controls.planeVisibilityButton->gameObject()),
            .heightResetButton = panel.resetHeightButton->gameObject(),
            .positionResetButton = panel.resetPositionButton->gameObject(),
            .backgroundButton = {},
            .modeButtonLabel = controls.modeLabel,
            .shadowFloor = stage.shadowFloor,
            .placement = placing.placement,
            .orbit = Ref<Component>(observation.orbit),
            .arTurn = Ref<Component>(observation.arTurn),
            .mountGazeOnArCamera = [mount] { mount->MountOnArCamera(); },
            .mountGazeOnViewerCamera = [mount] { mount->MountOnViewerCamera(); },
            .isPosePanelOpen = [posing] { return posing->openSide() != PoseMenuSide::None; },
            .redrawPosePanel =
                [posing, slots] {
                    if (posing->showsOriginalInterface(slots->current())) {
                        posing->ShowOriginalInterface();
                    } else {
                        posing->ShowPresetInterface();
                    }
                },
            .reportUsage = options.reportUsage,
        });
    AddSingle<StartModeDecision>(scene, "AR_SessionState",
                                 StartModeDecision::Dependencies{
                                     .session = ar.session,
                                     .modes = modes,
                                     .placement = placing.placement,
                                     .shadowFloor = stage.shadowFloor,
                                     .arUnavailableNote = controls.arUnavailableNote,
                                     .startInformation = controls.startInformation,
                                     .modeButton = controls.modeButton->gameObject(),
                                     .startInViewerMode = options.startInViewerMode,
                                     .reportUsage = options.reportUsage,
                                 });
    auto& planes = AddSingle<ArPlaneControls>(scene, "SetPlane", ar.session, ar.planes);
    const Ref<const ui::Canvas> screen = canvas;
    auto& framing = AddSingle<CameraFraming>(
        scene, "CameraFraming",
        CameraFraming::Dependencies{
            .placement = placing.placement,
            .cameraTarget = stage.cameraTarget,
            .pivot = stage.pivot,
            .camera = stage.camera,
            .aspect = [screen] { return screen->pixelSize.x / std::max(screen->pixelSize.y, 1.0f); },
        });

    // While the placement panel is open, a drag in AR mode only places the current avatar: the AR turn is
    // off (opening the panel, switching to AR, the gate giving touches back). In the viewer the orbit stays
    // on. Closing the panel gives the mode's control back, whatever had switched it off.
    const Ref<StageModeSwitch> switcher = modes;
    const Ref<GameObject> placementPanel = panel.panel;
    const auto keepDragForPlacement = [switcher, placementPanel] {
        if (placementPanel->activeSelf()) switcher->ActivateOrbitOrDeactivateArTurn();
    };
    panel.openButton->onClick.AddPersistentListener(
        [switcher, placementPanel, keepDragForPlacement] {
            if (placementPanel->activeSelf()) {
                keepDragForPlacement();
            } else {
                switcher->ActivateObservationAlways();
            }
        },
        &modes);
    controls.modeButton->onClick.AddPersistentListener(
        [switcher, keepDragForPlacement] {
            switcher->ChangeMode();
            keepDragForPlacement();
        },
        &modes);
    const Ref<ArPlaneControls> planeControls = planes;
    controls.planeResetButton->onClick.AddPersistentListener(
        [planeControls] { planeControls->ResetPlanes(); }, &planes);
    const Ref<ui::Text> planeLabel = controls.planeVisibilityLabel;
    controls.planeVisibilityButton->onClick.AddPersistentListener(
        [planeControls, planeLabel, labels = controls.planeVisibilityLabels] {
            if (planeControls->planesShown()) {
                planeControls->HidePlanes();
            } else {
                planeControls->ShowPlanes();
            }
            planeLabel->text = planeControls->planesShown() ? labels.first : labels.second;
        },
        &planes);
    const Ref<CameraFraming> frame = framing;
    controls.cameraResetButton->onClick.AddPersistentListener([frame] { frame->FrameCurrentAvatar(); },
                                                              &framing);
    gate.Guard({observation.orbit, observation.arTurn, observation.pan, [switcher, keepDragForPlacement] {
                    switcher->ActivateObservation();
                    keepDragForPlacement();
                }});
    return modes;
}

ui::RectTransform& RectOf(const GameObject& object) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    KELVARO_CHECK(rect != nullptr, "an interface element has a RectTransform");
    return *rect;
}

// Shares of the picture by which the stage moves (and how far the view steps back) while a panel covers
// part of it on a portrait screen: the placement panel covers the lower half, the face panel the right
// of the upper body, the pose menu one side.
constexpr glm::vec2 kAbovePlacementPanel{0.0f, 0.14f};
constexpr float kStepBackFromPlacementPanel = 0.6f;
constexpr glm::vec2 kBesideFacePanel{-0.12f, 0.0f};
constexpr glm::vec2 kBesidePoseMenu{0.17f, 0.0f};

// The panels dock at the sides of a wide window; on a narrower one the view moves the current avatar into
// the part of the stage an open panel leaves free, and a panel opening over another closes that one.
SideDocking& ConfigurePanelRoom(Scene& scene, const Components& c, const Stage& stage, const Interface& ui,
                                const ui::Canvas& canvas) {
    auto& docking = AddSingle<SideDocking>(
        scene, "SideDocking",
        SideDocking::Rects{RectOf(ui.placement.openButton->gameObject()), RectOf(ui.hubButton.gameObject()),
                           RectOf(ui.face.openButton->gameObject()), RectOf(*ui.face.panel),
                           RectOf(*ui.placement.panel)},
        1080.0f);
    AddSingle<OverlappingPanelCloser>(
        scene, "OverlappingPanelCloser",
        std::vector<OverlappingPanelCloser::Panel>{{ui.placement.panel, ui.placement.openButton},
                                                   {ui.face.panel, ui.face.openButton},
                                                   {ui.looks.panel, ui.looks.openButton}});
    const Ref<SideDocking> docked = docking;
    const Ref<GameObject> placementPanel = ui.placement.panel;
    const Ref<GameObject> facePanel = ui.face.panel;
    const Ref<PoseLibrary> posing = c.posing;
    const Ref<const ui::Canvas> screen = canvas;
    stage.viewShift.AddComponent<StageViewShift>(StageViewShift::Dependencies{
        .camera = stage.camera,
        .panels = {{[placementPanel] { return placementPanel->activeSelf(); }, kAbovePlacementPanel,
                    kStepBackFromPlacementPanel},
                   {[facePanel] { return facePanel->activeSelf(); }, kBesideFacePanel, 0.0f},
                   {[posing] { return posing->openSide() == PoseMenuSide::Left; }, kBesidePoseMenu, 0.0f},
                   {[posing] { return posing->openSide() == PoseMenuSide::Right; }, -kBesidePoseMenu, 0.0f}},
        .panelsDocked = [docked] { return docked->docked(); },
        .aspect = [screen] { return screen->pixelSize.x / std::max(screen->pixelSize.y, 1.0f); },
    });
    return docking;
}

// The given services, or the scene's own ones without a data folder (kept on an object of the scene).
const CaptureServices& ServicesFor(Scene& scene, const MainSceneOptions& options) {
    if (options.services != nullptr) return *options.services;
    struct OwnServices : Component {
        DeviceServices services{nullptr, {}, [](const std::string&) { return std::optional<std::string>(); }};
    };
    return AddSingle<OwnServices>(scene, "DeviceServices").services.capture();
}

void ConfigureKeyboardShortcuts(Scene& scene, const Interface& ui, const SceneInput& input,
                                const FilePicker& picker, const Ref<ui::Button>& showInterface,
                                const Ref<PoseEditor>& editor) {
    KeyboardShortcuts::Buttons buttons{.capture = ui.looks.cameraButton,
                                       .undo = ui.poseEditor.undoButton,
                                       .redo = ui.poseEditor.redoButton,
                                       .slots = {},
                                       .editStart = ui.poseEditor.startButton,
                                       .editEnd = ui.poseEditor.endButton,
                                       .hideInterface = ui.looks.hideInterfaceButton,
                                       .showInterface = showInterface};
    for (const Slot slot : Slot::All()) buttons.slots[slot] = ui.slotBar.columns[slot].slotButton;
    AddSingle<KeyboardShortcuts>(scene, "KeyboardShortcuts", input.input, input.events, picker,
                                 std::move(buttons), [editor] { return editor->isEditing(); });
}

// The import's error text lies where the panels open; it gives way to them. (Its line is one of the
// interface's layers, which the hide button and the capture take away and bring back.)
void HideImportErrorUnderPanels(Scene& scene, const Interface& ui) {
    const Ref<ui::ModalWindow>& confirmation = ui.poseEditor.saveConfirmation;
    AddSingle<HiddenWhilePanelsOpen>(
        scene, "ImportErrorUnderPanels", ui.overlays.importErrorText->gameObject(),
        std::vector<Ref<GameObject>>{ui.placement.panel, ui.face.panel, ui.looks.panel, ui.poseMenu.menu,
                                     ui.poseEditor.panel, ui.poseEditor.storeBar, ui.poseEditor.notePanel,
                                     confirmation->gameObject()});
}

// The language manager's labels that are not refreshed when it sets them.
void AddLanguageManagerRefreshes(const Interface& ui, std::vector<Ref<ui::Button>>& relabelled) {
    relabelled.push_back(ui.poseMenu.randomButton);
    relabelled.insert(relabelled.end(), ui.looks.tabs.begin(), ui.looks.tabs.begin() + 3);
}

}  // namespace

void MainScene::FitToScreen(glm::ivec2 pixels) const {
    if (arRaycaster) arRaycaster->SetScreenSize(glm::vec2(pixels));
    if (!canvas) return;
    canvas->pixelSize = glm::vec2(pixels);
    const glm::vec2 scale = canvas->pixelSize / kReferenceScreen;
    canvas->scaleFactor = std::max(std::min(scale.x, scale.y), 1e-3f);
    if (docking) docking->LayOut(canvas->pixelSize / canvas->scaleFactor);
}

SceneResult<MainScene> BuildMainScene(Scene& scene, FilePicker& picker, JobPool& jobs,
                                      const SceneInput& input, const MainSceneOptions& options,
                                      const StageOptions& stageOptions) {
    KELVARO_TRY(PoseCategoryClips clips, LoadPoseCategories(options.assets.poses));
    KELVARO_TRY(vrm::LoadedAvatar builtIn, LoadBuiltInAvatar(scene, jobs, options.assets.builtInAvatar));
    auto posePictureSubjects = PresetPoseSubjects(options.assets.poses, clips);

    // First of all, so that it sees each press before the camera controls do.
    auto& gate = AddSingle<ObservationTouchGate>(scene, "ObservationTouchGate", input.input, input.events);
    const Stage stage = BuildStage(scene);
    const ArRig ar = BuildArRig(scene, stageOptions.ar);
    Components c{.slots = AddSingle<ModelSlots>(scene, "ModelNumberManager"),
                 .springs = AddSingle<vrm::FastSpringBoneSystem>(scene, "FastSpringBoneSystem", jobs),
                 .arSession = ar.session,
                 .keys = &input.input,
                 .keyboardTaken = [events = &input.events] { return events->WantsTextInput(); }};
    GameObject& canvasObject = scene.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    Interface ui = BuildInterface(scene, canvasObject);

    ConfigurePosing(scene, c, ui, std::move(clips));
    ConfigureFace(scene, c, ui.face, builtIn.root());
    const PlacementComponents placing = ConfigurePlacement(scene, c, stage, ar, ui.placement, input, canvas);
    ConfigureShell(scene, c, ui, placing.placement, picker, jobs, options.importOverFrames);
    WireSlotBar(scene, c, ui.slotBar);
    WirePoseMenu(c, ui.poseMenu);
    WireMixBar(c, ui.mixBar);
    WirePlacementPanel(c, placing, ui.placement);
    GazeTargetMount& gaze = WireFace(scene, c, ui.face, stage, ar);
    const ObservationControls observation = WireObservation(scene, c, stage, placing, input, canvas);
    StageModeSwitch& modes = ConfigureStageModes(scene, c, stage, ar, placing, ui.placement, ui.stage,
                                                 observation, gaze, canvas, stageOptions, gate);
    SideDocking& docking = ConfigurePanelRoom(scene, c, stage, ui, canvas);
    const CaptureServices& services = ServicesFor(scene, options);
    const Ref<ui::Button> showInterface = WireLooks(
        scene,
        {ui.looks, stage, canvas, c.slots, placing.placement, services, kMixBarHeight + kGapAboveMixBar});
    CloseWhenThePoseMenuOpens(c, ui.looks.panel);
    WireHub(scene, canvasObject,
            {ui.hubButton, c.slots, *c.handOff, c.springs, jobs, options.settings, options.hub,
             options.hubAnswersWithinFrame});
    HideImportErrorUnderPanels(scene, ui);

    // Both start after the posing component, which relabels the category buttons when it starts.
    std::vector<Ref<ui::Button>> relabelled(ui.poseMenu.categoryButtons.begin(),
                                            ui.poseMenu.categoryButtons.end());
    relabelled.push_back(ui.poseMenu.originalCategoryButton);
    AddLanguageManagerRefreshes(ui, relabelled);
    AddSingle<RefreshLabelsOnStart>(scene, "RefreshLabelsOnStart", std::move(relabelled));
    AddSingle<BuiltInAvatar>(scene, "BuiltInAvatar", std::move(builtIn), c.handOff,
                             Ref<vrm::FastSpringBoneSystem>(c.springs));

    MainScene built{canvas,     stage.camera, c.slots, c.handOff->gameObject(), c.handOff, c.deletion,
                    c.importer, c.posing,     c.mixer, placing.placement,       modes,     ar.raycaster,
                    docking};
    built.breathing = c.breathing;
    ConfigurePoseEditor(c, ui.poseEditor, ui.poseMenu, options.settings, built);
    WirePoseEditor(built, ui.poseEditor, ui.poseMenu);
    ConfigureKeyboardShortcuts(scene, ui, input, picker, showInterface, built.poseEditor);
    ConfigurePoseFiles(picker, ui.poseEditor, built);
    WirePosePictures(scene, ui.poseMenu, ui.poseEditor, std::move(posePictureSubjects),
                     options.posePictureCache, built);
    WirePanelBehaviours(scene, PanelBehaviourParts{
                                   .canvas = canvasObject,
                                   .slotBar = ui.slotBar,
                                   .licenseButtons = ui.licenseButtons,
                                   .mixBar = ui.mixBar,
                                   .poseMenu = ui.poseMenu,
                                   .face = ui.face,
                                   .looks = ui.looks,
                                   .poseEditor = ui.poseEditor,
                                   .licenses = *c.licenseButtons,
                                   .handOff = *c.handOff,
                                   .placement = placing.placement,
                                   .posing = *c.posing,
                                   .modes = modes,
                                   .originalPoses = *built.originalPoses,
                                   .input = input.input,
                                   .settings = services.settings,
                                   .reportUsage = stageOptions.reportUsage,
                                   .openWebAddress = options.openWebAddress,
                               });
    built.FitToScreen(glm::ivec2(kReferenceScreen));
    return built;
}

}  // namespace kelvaro
