// The posing component's pose editor: the user bends any body part of the current slot's model by hand.
//
// - Edit mode (Start / End). On the first frame in edit mode the editor takes the model's pose as its
//   working pose (read, then written and read back three times so that it settles) and puts a sphere on
//   every humanoid bone the model has, named "<bone>BoneSphere"; finger spheres exist with no size (the
//   hand pictures select fingers) and all spheres scale with the model root's x scale. Every frame after
//   the model's animation the selected part's sliders drive the working pose and the working pose is
//   written to the model, so it overrides the slot's clips. Leaving edit mode destroys the spheres and
//   leaves the model in the last pose written; so do hiding the editor's panel and choosing another slot
//   (the spheres belong to the model being edited).
// - Selecting a part (a tapped sphere, or a hand-picture spot for a finger) shows the sliders that the
//   part's row uses (bone_sphere_rows.h), captioned with the muscle names, and puts them at the working
//   pose's values, so that the first frame after a selection changes nothing.
// - The hand pictures cycle Hand_R → Hand_L → Hand with the change-hand button; a spot shows only where
//   the model has that finger bone.
// - Undo and redo over the finished slider drags and mirror changes (kPoseHistorySteps deep), and a mirror
//   of the whole working pose. A new edit mode starts a new history.
// The working pose is also the copy buffer of the original-pose store. An empty slot is left alone.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/posing/bone_sphere_rows.h"
#include "app/posing/pose_history.h"
#include "app/posing/pose_library.h"
#include "app/slots/model_slots.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kelvaro {

inline constexpr int kFirstFingerBone = BoneIndex(HumanBodyBones::LeftThumbProximal);
inline constexpr size_t kHandSpotCount = 30;  // spot i stands for finger bone kFirstFingerBone + i

// Which hand picture shows.
enum class HandPicture { Off, Right, Left };

// How a bone sphere looks and how large it is (before the model's scale).
struct BoneSphereLook {
    render::MeshPtr mesh;
    render::MaterialPtr unselected;
    render::MaterialPtr selected;
    float radius = 0.05f;
};

class PoseEditor : public Component {
public:
    struct Controls {
        std::array<Ref<ui::Slider>, kMuscleSliderCount> sliders;  // indexed by Index(MuscleSlider)
        std::array<Ref<ui::Text>, kMuscleSliderCount> captions;
        Ref<GameObject> rightHandPicture;
        Ref<GameObject> leftHandPicture;
        std::array<Ref<ui::Image>, kHandSpotCount> handSpots;
        Ref<ui::Button> changeHandButton;
        OptionalRef<ui::Image> sphereButtonIcon;  // dimmed while the spheres are hidden
        // The editor's panel: once it is hidden (the preset-pose interface, AR mode) nothing could end edit
        // mode, so hiding it closes the editor.
        OptionalRef<GameObject> panel;
    };
    struct Dependencies {
        Ref<ModelSlots> slots;
        Ref<PoseLibrary> posing;  // knows each slot's model
    };
    static constexpr Color kSpotColor{1.0f, 1.0f, 1.0f, 0.9f};
    static constexpr Color kSelectedSpotColor{0.31f, 0.49f, 0.95f, 1.0f};

    PoseEditor(Controls controls, Dependencies dependencies, BoneSphereLook look);

    void StartEditMode();
    void EndEditMode();
    // Ends edit mode, hides the sliders (captions "None", values 0) and the hand pictures.
    void CloseEditor();
    bool isEditing() const { return editing_; }
    bool hasTakenPose() const { return takenPose_; }

    void ToggleSpheres();
    bool spheresShown() const { return spheresShown_; }
    const std::vector<Ref<GameObject>>& spheres() const { return spheres_; }

    // Selects the part whose sphere has this name (a name that matches no row selects nothing to drive).
    void SelectSphere(const std::string& sphereName);
    // Selects finger bone kFirstFingerBone + spot through its hand-picture spot.
    void SelectFinger(size_t spot);
    const std::string& selectedSphere() const { return selected_; }

    // All captions "None", all sliders at 0.
    void ResetSliders();
    void HideSliders();

    void ShowHandSpots();
    void CycleHandPicture();
    void ResetHandPicture();
    HandPicture handPicture() const { return handPicture_; }

    // A slider drag begins / ends: a finished drag that changed the pose can be undone.
    void BeginSliderChange();
    void EndSliderChange();
    void Undo();
    void Redo();
    void MirrorWorkingPose();
    // A stored pose was put on the model: in edit mode it becomes the working pose (one undo step), so
    // that loading or cancelling shows it instead of being written over.
    void TakeLoadedPose(const HumanPose& pose);

    const HumanPose& workingPose() const { return working_; }
    // Reads the current slot's model's pose into the working pose; false for an empty slot.
    bool TakeCurrentModelPose();
    // Writes the working pose onto the current slot's model, reads it back and writes it again, so that it
    // holds what the model shows; false for an empty slot.
    bool PutWorkingPoseOnCurrentModel();
    // The current slot's model, or nullptr.
    Animator* CurrentModel() const;

private:
    void StepEditMode();
    void TakePoseAndMakeSpheres(Animator& model);
    void MakeSpheres(const Animator& model);
    void DestroySpheres();
    void DriveMuscles();
    void SetUpSliders(const BoneSphereRow& row);
    void ClearSelectionLooks();
    void Select(std::string sphereName);
    void ReplaceWorkingPose(const HumanPose& pose);

    Controls controls_;
    Ref<ModelSlots> modelSlots_;
    Ref<PoseLibrary> posing_;
    BoneSphereLook look_;
    StageHandle frameStep_;

    bool editing_ = false;
    Slot editedSlot_;
    bool takenPose_ = false;
    bool slidersSetUp_ = false;
    bool spheresShown_ = true;
    std::string selected_;
    std::unique_ptr<HumanPoseHandler> handler_;
    HumanPose working_;
    std::vector<Ref<GameObject>> spheres_;
    HandPicture handPicture_ = HandPicture::Off;
    PoseHistory history_;
    std::optional<HumanPose> poseBeforeDrag_;
};

}  // namespace kelvaro
