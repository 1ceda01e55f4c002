// The interface's small behaviours and the outreach extras, wired onto the main scene's controls:
//
//   - the pose buttons' automatic hide ("HiddenRangeButton", pose_button_auto_hide.h): choosing a slot (its
//     slot or load button) shows the left and right pose buttons, hides the licence buttons and schedules
//     the hide; using the mix bar (the pose buttons, the sliders, the range, play and stop buttons) only
//     resets the idle time; when the hide comes, the licence buttons of the slots that hold an avatar
//     come back with a flash, and a hint that fades out over 5 s says that a slot brings the pose buttons
//     back;
//   - the licence panel ("VRoidLicenseManager", license_panel.h): each licence button opens it for its
//     slot; its close button and its backdrop close it; its link buttons open the avatar's licence page
//     and the featured character's pages;
//   - the lists: while the pointer is over the pose list or the face panel's list the camera's gestures
//     are off, and they come back when it leaves (unless a press is still held, or the pose menu is open);
//   - copying a pose flashes the notice "Pose copied";
//   - the tablet layout of the looks panel, the pose menu and the capture preview (tablet_layout.h);
//   - the pose-catalogue button opens the pose-book page (setting kPoseCatalogKey, by default a search
//     for pose reference books);
//   - the store-rating request ("ReviewRequest", review_request.h) and its two buttons.
// Links open through `openWebAddress` and are reported as the usage event "link_open" ("link": which
// one, "url": the address).
#pragma once

#include "app/panels/face_panel.h"
#include "app/panels/looks_panel.h"
#include "app/panels/mix_bar.h"
#include "app/panels/pose_editor_panel.h"
#include "app/panels/pose_menu_panel.h"
#include "app/panels/slot_bar.h"
#include "app/posing/original_pose_store.h"
#include "app/posing/pose_library.h"
#include "app/shell/avatar_hand_off.h"
#include "app/shell/license_buttons.h"
#include "app/stage/avatar_placement.h"
#include "app/stage/stage_mode_switch.h"
#include "app/stage/usage_reporter.h"
#include "app/ui/link_button.h"
#include "platform/engine/scene.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/canvas.h"

namespace kelvaro {

inline constexpr const char* kPoseCatalogKey = "PoseCatalogURL";
inline constexpr const char* kDefaultPoseCatalog =
    "https://www.amazon.co.jp/s?k=%E3%83%9D%E3%83%BC%E3%82%BA%E9%9B%86";

struct PanelBehaviourParts {
    GameObject& canvas;
    const SlotBar& slotBar;
    const PerSlot<Ref<ui::Button>>& licenseButtons;
    const MixBar& mixBar;
    const PoseMenuPanel& poseMenu;
    const FacePanel& face;
    const LooksPanel& looks;
    const PoseEditorPanel& poseEditor;
    LicenseButtons& licenses;
    AvatarHandOff& handOff;
    AvatarPlacement& placement;
    PoseLibrary& posing;
    StageModeSwitch& modes;
    OriginalPoseStore& originalPoses;
    const Input& input;
    SettingsStore& settings;
    UsageReporter reportUsage;        // may be empty
    WebAddressOpener openWebAddress;  // empty: links are logged, not opened
};

// After every other control is built: the licence panel, the rating request and the notice lie on top.
void WirePanelBehaviours(Scene& scene, const PanelBehaviourParts& parts);

}  // namespace kelvaro
