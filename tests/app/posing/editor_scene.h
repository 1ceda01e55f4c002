// The posing scene with the pose editor and the original-pose store added as the application adds them:
// the three muscle sliders (−1.5 … 1.5) with captions, the hand pictures with their 30 spots, the
// change-hand button, and a settings store in a file of the test's own (reopened by a second scene over
// the same file, as after a restart).
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/posing/original_pose_store.h"
#include "app/posing/pose_editor.h"
#include "platform/settings/settings_store.h"
#include "tests/app/posing/posing_scene.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {

// A settings file in a fresh temporary folder, removed with it.
struct SettingsFile {
    TempFolder folder;
    std::filesystem::path path() const { return folder.path() / "settings.sqlite"; }
};

struct EditorScene {
    // An empty path: no settings store, the poses last for the scene.
    explicit EditorScene(const std::filesystem::path& settingsFile);

    // Enters edit mode on the current slot and runs the frame that takes the pose.
    void EnterEditMode();
    // Presses a slider, moves it to `value` and releases it, as a finished drag.
    void DragSlider(MuscleSlider slider, float value);
    GameObject* Sphere(HumanBodyBones bone) const;

    PosingScene posing;
    SettingsStore settings;
    PoseEditor* editor = nullptr;
    OriginalPoseStore* store = nullptr;
    std::array<ui::Slider*, kMuscleSliderCount> sliders{};
    std::array<ui::Text*, kMuscleSliderCount> captions{};
    GameObject* rightHand = nullptr;
    GameObject* leftHand = nullptr;
    std::array<ui::Image*, kHandSpotCount> spots{};
    ui::Button* changeHandButton = nullptr;
    GameObject* panel = nullptr;  // the editor's panel
};

}  // namespace kelvaro::testing
