// The posing part of the main scene, built for tests as the application builds it: the slot manager,
// the category buttons with their English labels, the posing component with its 60 pose buttons, the
// pose menu, the side buttons and the interface pieces, and the pose mixer with its sliders, range
// markers and play/stop buttons, wired as the interface wires them. The random source is seeded.
//
// Every category holds static pose clips; clip i of category c has LeftArmDownUp = ArmValue(c, i), so
// the pose a model shows tells which clip it shows.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/posing/pose_library.h"
#include "app/posing/pose_mixer.h"
#include "app/slots/model_slots.h"
#include "app/ui/button_language.h"
#include "app/ui/pose_category.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/human_pose.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/platform/humanoid/scene_avatar.h"

namespace kelvaro::testing {

inline constexpr float kFrameSeconds = 0.02f;
inline constexpr int kStandingClipCount = 40;
inline constexpr PoseCategory kCrouchingCategory = PoseCategory::Crouching;
inline constexpr int kCrouchingClipCount = 7;
inline constexpr int kOtherCategoryClipCount = 12;

// Stands in for a camera control of the stage: only whether it is enabled matters here.
class CameraControlStandIn : public Component {};

struct PosedModel {
    SceneAvatar avatar;
    Animator* animator = nullptr;

    HumanPose ShownPose() const;
};

struct PosingScene {
    // With a starting model, slot 0 holds a model from the start (not filed as filled).
    explicit PosingScene(const std::string& languageCode = "en", bool withStartingModel = false);

    static float ArmValue(PoseCategory category, size_t clip);
    // Builds an avatar with the slot's mixing controller and files it in `slot` as the set-up does.
    PosedModel& AddModel(int slot);
    void RunFrames(int count);
    // The index of `clip` in category `category`'s list, or −1.
    int ClipIndex(PoseCategory category, const std::shared_ptr<const AnimationClip>& clip) const;
    std::shared_ptr<const AnimationClip> PlacedClip(int slot, const char* clipPlace) const;

    Scene scene;
    ModelSlots* slots = nullptr;
    ButtonLanguage* language = nullptr;
    PoseLibrary* posing = nullptr;
    PoseMixer* mixer = nullptr;

    std::array<ui::Button*, kPoseCategoryCount> categoryButtons{};
    ui::Button* originalCategoryButton = nullptr;
    std::array<ui::Button*, kPoseButtonCount> poseButtons{};
    ui::Button* randomButton = nullptr;
    ui::Button* catalogueButton = nullptr;
    ui::Button* leftPoseButton = nullptr;
    ui::Button* rightPoseButton = nullptr;
    ui::Slider* mixSlider = nullptr;
    GameObject* poseMenu = nullptr;
    ui::RectTransform* poseMenuRect = nullptr;
    GameObject* cameraArea = nullptr;
    GameObject* hideButton = nullptr;
    CameraControlStandIn* viewerCamera = nullptr;
    CameraControlStandIn* arPivot = nullptr;
    std::vector<GameObject*> presetPieces;
    std::vector<GameObject*> originalPieces;
    ui::Text* note = nullptr;
    bool arMode = false;

    ui::Slider* speedSlider = nullptr;
    ui::RectTransform* startMarker = nullptr;
    ui::RectTransform* endMarker = nullptr;
    ui::Button* playButton = nullptr;
    ui::Button* stopButton = nullptr;

    std::unique_ptr<PosedModel> startingModel;
    std::vector<std::unique_ptr<PosedModel>> models;

private:
    std::unique_ptr<PosedModel> MakeModel(int slot);
};

}  // namespace kelvaro::testing
