// The shell's part of the main scene, built as the application builds it, for tests: the slot manager,
// the set-up with one pose-mix controller per slot, the model container with the hand-off, the ring
// indicator, deletion, the licence buttons, the file import with a scripted picker, the fast spring-bone
// system, and the interface objects of the five slots. The picker answers in the input stage of a frame.
#pragma once

#include <array>
#include <string>

#include "app/shell/model_number_manager.h"
#include "app/shell/my_vrm_importer.h"
#include "app/shell/vroid_attacher_cs.h"
#include "app/shell/vroid_circle_switcher.h"
#include "app/shell/vroid_destroy_button.h"
#include "app/shell/vroid_license_button_change.h"
#include "app/shell/vroid_main.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/vrm/fast_spring_bone_system.h"

namespace kelvaro::testing {

inline constexpr float kFrameSeconds = 0.02f;

struct ShellScene {
    ShellScene();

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
    ScriptedFilePicker picker;
    StageHandle pollPicker;

    ModelNumberManager* slots = nullptr;
    VRoidAttacher_cs* attacher = nullptr;
    GameObject* container = nullptr;
    VRoidMain* shell = nullptr;
    VRoidCircleSwitcher* rings = nullptr;
    VRoidLicenseButtonChange* licenseButtons = nullptr;
    VRoidDestroyButton* destroyer = nullptr;
    MyVRMImporter* importer = nullptr;
    vrm::FastSpringBoneSystem* springs = nullptr;

    ui::Button* transformButton = nullptr;
    ui::RawImage* hubPortrait = nullptr;
    ui::Text* hubName = nullptr;
    ui::Text* hubPublisher = nullptr;
    ui::Text* errorText = nullptr;
    GameObject* loadingPanel = nullptr;
    std::array<ui::Button*, kModelSlotCount> loadButtons{};
    std::array<GameObject*, kModelSlotCount> markers{};
    std::array<ui::RawImage*, kModelSlotCount> pictures{};
    std::array<GameObject*, kModelSlotCount> ringObjects{};
    std::array<GameObject*, kModelSlotCount> licenseButtonObjects{};

    // What the slot pictures and the Hub screens show before any load.
    render::TexturePtr earlierPicture;
    render::TexturePtr portraitTexture;
};

}  // namespace kelvaro::testing
