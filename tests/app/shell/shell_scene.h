// The shell's part of the main scene, built as the application builds it, for tests: the slot manager,
// the set-up with one pose-mix controller per slot, the model container with the hand-off, the ring
// indicator, deletion, the licence buttons, the file import with a scripted picker, the fast spring-bone
// system, the Hub screens and the interface objects of the five slots. The picker answers in the input
// stage of a frame. What else the shell works with (posing, mixer, placement, switches) a test adds
// through ShellSceneOptions before the shell's components are made.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/face/blink_switch.h"
#include "app/face/cheek_blush.h"
#include "app/face/gaze_switch.h"
#include "app/posing/pose_library.h"
#include "app/posing/pose_mixer.h"
#include "app/shell/avatar_deletion.h"
#include "app/shell/avatar_file_importer.h"
#include "app/shell/avatar_hand_off.h"
#include "app/shell/avatar_set_up.h"
#include "app/shell/license_buttons.h"
#include "app/shell/slot_rings.h"
#include "app/slots/model_slots.h"
#include "app/stage/avatar_placement.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/vrm/fast_spring_bone_system.h"

namespace kelvaro::testing {

inline constexpr float kFrameSeconds = 0.02f;

// The other subsystems a test gives the shell; every one may be left out.
struct ShellCollaborators {
    OptionalRef<PoseLibrary> posing = {};
    OptionalRef<PoseMixer> mixer = {};
    OptionalRef<AvatarPlacement> placement = {};
    OptionalRef<BlinkSwitch> blinks = {};
    OptionalRef<GazeSwitch> gazes = {};
    Ref<GameObject> gazeTarget = {};
    std::shared_ptr<const CheekBlushTemplate> cheekBlushTemplate = {};
};

struct ShellScene;

struct ShellSceneOptions {
    // Makes the collaborators in the test's scene, which has its slot manager, input and interface events
    // by then; called before the shell is made.
    std::function<ShellCollaborators(ShellScene&)> addCollaborators = {};
    AvatarFileImporter::Settings importSettings = {};
    std::optional<Slot> slotWithoutController = {};
};

struct ShellScene {
    explicit ShellScene(const ShellSceneOptions& options = {});

    // Builds the avatar in the file the way the import does, shown, at the top of the scene; not handed off.
    GameObject& BuildAvatar(const std::string& path);
    // Builds the avatar and hands it to the shell as a file import; empty if the shell refused it.
    Ref<GameObject> ImportAvatar(const std::string& path);
    void RunFrames(int count);
    // Runs frames (a millisecond apart, for the loader's worker threads) until the loading panel is
    // hidden; false if it is still shown after `maxFrames`.
    bool RunUntilPanelHidden(int maxFrames = 20000);

    JobPool jobs;  // declared first: the scene's components use it until they are gone
    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};
    ScriptedFilePicker picker;
    StageHandle pollPicker;

    ModelSlots* slots = nullptr;
    AvatarSetUp* setUp = nullptr;
    GameObject* container = nullptr;
    AvatarHandOff* handOff = nullptr;
    SlotRings* rings = nullptr;
    LicenseButtons* licenseButtons = nullptr;
    AvatarDeletion* deletion = nullptr;
    AvatarFileImporter* importer = nullptr;
    vrm::FastSpringBoneSystem* springs = nullptr;

    ui::Button* transformButton = nullptr;
    ui::RawImage* hubPortrait = nullptr;
    ui::Text* hubName = nullptr;
    ui::Text* hubPublisher = nullptr;
    ui::Text* errorText = nullptr;
    GameObject* loadingPanel = nullptr;
    PerSlot<SlotControls> controls;
    PerSlot<Ref<GameObject>> ringObjects;
    PerSlot<Ref<GameObject>> licenseButtonObjects;

    // What the slot pictures and the Hub screens show before any load.
    render::TexturePtr earlierPicture;
    render::TexturePtr portraitTexture;
};

}  // namespace kelvaro::testing
