// The main scene ("MainScene"), built in code: every component of the application's subsystems, their
// fields set, and the interface wired to their operations.
//
// What it holds:
//   - the slot manager, the model set-up with one pose-mix controller per slot and the cheek-blush
//     asset, the model container ("Models", with the hand-off AvatarHandOff), the placement table, the ring
//     indicator, deletion, the file import and the fast spring-bone system;
//   - the posing component with the seventeen preset-pose lists from the poses folder, the pose editor
//     and the store of original poses (kept in the settings store given), the language manager of the
//     main buttons and windows, and the pose mixer; every text of the interface in the device's language
//     (app/ui/interface_texts.h), the Hub screens told their locale (HubLanguage);
//   - the stage (light, shadow floor, the camera on its orbit rig, stage.h) with the placement, turn,
//     pinch-scale, orbit and pan components, and the interface on one canvas ("Canvas"): the slot bar,
//     the placement panel, the face panel, the pose menu, the mix bar, the pose editor's panels, the camera
//     control area, the import error text and the loading panel (slot_bar.h, placement_panel.h,
//     face_panel.h, pose_menu_panel.h, mix_bar.h, pose_editor_panel.h, status_overlays.h list the controls
//     by name); the import error line is hidden while a panel is open over its place;
//   - the blink, gaze and breathing switches, the expression panel and the shared gaze target under the
//     viewer camera;
//   - the built-in avatar, handed to slot 0 when the scene starts (built_in_avatar.h);
//   - the looks: the post-effect profile on the viewer camera (every effect off at start), the background
//     colours, the option flags, the capture and share, the light and outline controls (looks_panel.h,
//     capture_overlay.h list the controls by name).
//
// The wiring, control → operation:
//   SlotButtonN       the slot becomes current, and its mix value, speed, range markers, play/stop button
//                     and pose-interface mode are shown again;
//   LoadButtonN       the same, then a VRM file import into the slot;
//   DeleteButton      deletes the current slot's avatar;
//   CategoryButtonC   shows pose category C in the menu (the list scrolls back to its top);
//   LeftPoseButton / RightPoseButton   open, switch or close the pose menu on that side;
//   MixSlider, SpeedSlider             the current slot's blend value and playback speed;
//   RangeStartButton / RangeEndButton  the mix slider's value becomes the start / end of the range;
//   PlayButton / StopButton            playback on / off, then the play/stop button is refreshed;
//   PlacementButton   opens the placement panel (closing the pose menu) or closes it; its controls move,
//                     turn and scale the current avatar (placement_panel.h). Opening it, and choosing a
//                     slot while it is open, shows the current avatar's angles on its sliders; after each
//                     hand-off the sliders show the new avatar facing front.
//   FaceButton        opens or closes the face panel: the current slot's automatic blink, its gaze at the
//                     camera, breathing, the one-tap faces and the expression sliders (face_panel.h,
//                     expression_panel.h); opening it and choosing a slot show that slot's face again.
//   LooksButton       opens or closes the looks panel (closed when the pose menu opens): its controls
//                     set the background colour, the effects, the light, the outlines of the current
//                     slot's avatar and the options;
//   CameraButton      takes a picture (picture_capture.h) and leaves its preview with ShareButton;
//   HideInterfaceButton hides the interface; InterfaceAppearArea (a tap anywhere) brings it back and
//                     closes the preview.
//   HubButton         opens the VRoid Hub character list of the Hub router ("HubRoutes"), after the
//                     sign-in panel when signed out; the Hub screens' controls are in hub_wiring.h.
//   CameraResetButton frames the current avatar whole, from its front (camera_framing.h);
//   ModeChangeButton  switches between the 3D viewer and AR (hidden where there is no AR, with the note
//                     SmartphoneModeText shown); ARPlaneResetButton discards the detected floor planes;
//                     ARPlaneVisibilityButton hides their marks and stops the search, or shows them and
//                     searches again. While the placement panel is open, a drag in AR mode only places
//                     the current avatar: the AR turn is off until the panel closes.
//   CategoryButtonOriginal   shows the 60 original-pose slots in the menu; each loads its stored pose and
//                     switches to the original-pose interface: the pose editor's panel, the hand pictures,
//                     the store's buttons and the note (pose_editor_panel.h);
//   PoseEditStartButton / PoseEditEndButton   edit mode on (closing the pose menu) / off (also hiding the
//                     sliders and the hand pictures); a tap on a bone sphere or a hand spot selects the part
//                     the muscle sliders drive; BoneSphereButton shows or hides the spheres; ChangeHandButton
//                     cycles the hand pictures; UndoButton / RedoButton / MirrorPoseButton act on the edited
//                     pose;
//   OriginalSaveButton   asks in PoseEditCompleteWindow, whose yes button saves the edited pose into the
//                     slot loaded last; OriginalCancelButton loads that slot again; CopyPoseButton /
//                     PastePoseButton copy the current avatar's pose and paste it into that slot.
// A drag on the open stage orbits the camera around its pivot (in AR mode it turns all avatars around the
// current one, and places the current one on the floor plane under the finger), a two-finger spread or
// the mouse wheel zooms, and the first of two fingers or a right- or middle-drag pans; control+wheel over
// the current avatar scales it while "Pinch size" is on. A press that begins on the interface does none of
// these. An open panel moves the view so that the current avatar stays in sight; a wide window docks the
// panels at the sides (side_docking.h).
// The pose buttons and the random button are bound by the posing component at run time. The licence
// buttons and panel, the pose buttons' automatic hide, the pose-catalogue link, the notices, the tablet
// layout and the rating request are wired last (panel_behaviours.h).
//
// A missing or unreadable pose file or built-in avatar makes the build fail with a message naming the
// file, before anything is added to the scene.
#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "app/face/breath_switch.h"
#include "app/looks/capture_services.h"
#include "app/panels/side_docking.h"
#include "app/posing/original_pose_store.h"
#include "app/posing/pose_editor.h"
#include "app/posing/pose_file_transfer.h"
#include "app/posing/pose_library.h"
#include "app/posing/pose_mixer.h"
#include "app/scene/asset_paths.h"
#include "app/scene/pose_pictures.h"
#include "app/scene/scene_result.h"
#include "app/shell/avatar_deletion.h"
#include "app/shell/avatar_file_importer.h"
#include "app/shell/avatar_hand_off.h"
#include "app/slots/model_slots.h"
#include "app/stage/avatar_placement.h"
#include "app/stage/stage_mode_switch.h"
#include "app/stage/usage_reporter.h"
#include "app/ui/link_button.h"
#include "platform/ar/ar_framework.h"
#include "platform/ar/ar_raycast_manager.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/hubclient/hub_client.h"
#include "platform/input/input.h"
#include "platform/os/file_picker.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace kelvaro {

// The interface is laid out for this screen, in canvas units, and scaled to fit the real one.
inline constexpr glm::vec2 kReferenceScreen{1080.0f, 1920.0f};

struct MainSceneOptions {
    AssetPaths assets;
    // The file import builds an avatar over several frames, so the interface keeps drawing meanwhile.
    bool importOverFrames = true;
    // The device's services for pictures, options and colours (they must outlive the scene); none: the
    // scene keeps its own, without a data folder, so nothing it saves is kept.
    const CaptureServices* services = nullptr;
    // Where the user's original poses are kept; none, they last for the run. Outlives the scene.
    SettingsStore* settings = nullptr;
    // Where the pose buttons' pictures are kept from run to run; none, they last for the run.
    std::filesystem::path posePictureCache = {};
    // Where the Hub screens find credential.json, the stored sign-in and the model cache; empty folders
    // leave the Hub unusable (its panel says why).
    hub::HubClientOptions hub = {};
    // Opens the interface's web links in the system browser; empty: links are logged, not opened.
    WebAddressOpener openWebAddress = {};
    // The Hub's answers are waited for within each frame (scripted runs; hub_wiring.h).
    bool hubAnswersWithinFrame = false;
};

// What the stage's modes stand on.
struct StageOptions {
    // The device's AR framework; none: a desktop's, which has no AR (the stage is the 3D viewer).
    std::shared_ptr<ar::ArFramework> ar;
    // Where the stage's usage events go; empty: nowhere.
    UsageReporter reportUsage;
    // The user's start option "start in the 3D viewer"; empty: off.
    std::function<bool()> startInViewerMode;
};

// The parts of the main scene that programs and tests reach directly.
struct MainScene {
    Ref<ui::Canvas> canvas;
    Ref<render::Camera> camera;
    Ref<ModelSlots> slots;
    Ref<GameObject> modelContainer;
    Ref<AvatarHandOff> handOff;
    Ref<AvatarDeletion> deletion;
    Ref<AvatarFileImporter> importer;
    Ref<PoseLibrary> posing;
    Ref<PoseMixer> mixer;
    Ref<AvatarPlacement> placement;
    Ref<StageModeSwitch> modes;
    Ref<ar::ArRaycastManager> arRaycaster;
    Ref<SideDocking> docking;
    Ref<PoseEditor> poseEditor = {};
    Ref<OriginalPoseStore> originalPoses = {};
    Ref<PosePictures> posePictures = {};
    Ref<PoseFileTransfer> poseFiles = {};
    Ref<BreathSwitch> breathing = {};

    // The camera the stage is drawn from in the mode it is in.
    const render::Camera& LiveCamera() const { return modes ? modes->liveCamera() : *camera; }
    // Sizes the canvas to a screen of this many pixels: the reference screen, scaled to fit inside it.
    void FitToScreen(glm::ivec2 pixels) const;
};

// The scene's touches and interface events, which the stage's gestures read. Both outlive the scene.
struct SceneInput {
    const Input& input;
    const ui::EventSystem& events;
};

// The picker and the pool (which imports and spring bones run on) must outlive the scene.
SceneResult<MainScene> BuildMainScene(Scene& scene, FilePicker& picker, JobPool& jobs,
                                      const SceneInput& input, const MainSceneOptions& options,
                                      const StageOptions& stage = {});

}  // namespace kelvaro
