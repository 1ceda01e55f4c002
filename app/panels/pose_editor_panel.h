// The controls of the pose editor and of the original-pose store, shown in the original-pose interface.
//
// - along the top of the mix bar "OriginalPoseBar" ("OriginalSaveButton", "OriginalCancelButton",
//   "CopyPoseButton", "PastePoseButton") and "OriginalPoseNotePanel" with the note text "OriginalPoseNote";
// - "PoseEditorPanel" above them: a row of buttons ("PoseEditStartButton" Edit,
//   "PoseEditEndButton" End, "BoneSphereButton" with its icon "BoneSphereButtonIcon", "ChangeHandButton"
//   Hand, "UndoButton", "RedoButton", "MirrorPoseButton") and the three muscle sliders
//   "MuscleSliderDownUp", "MuscleSliderLeftRight", "MuscleSliderTwist" (−1.5 … 1.5, hidden until a part
//   is selected) with their captions "MuscleSliderDownUpText" … ("None" at first) hanging on them;
// - "HandPictures", holding the right-hand and left-hand pictures ("HandRightImage", "HandLeftImage",
//   both hidden at first) with the 30 finger spots "HandSpot01" … "HandSpot30" (spot i stands for finger
//   bone 24 + i: left thumb proximal … right little distal; fingers side by side, the proximal bone lowest);
// - "PoseFileBar" left of the hand pictures: "ExportPoseButton", "ExportStoredPoseButton" and
//   "ImportPoseButton" (VRM Animation files) over the one-line status text "PoseFileStatus";
// - the save confirmation "PoseEditCompleteWindow" (hidden) with "PoseEditCompleteYesButton" and
//   "PoseEditCompleteNoButton".
// Texts are built in English; their translation components and the language manager give the Japanese
// ones on a Japanese device. Nothing is wired here.
#pragma once

#include <array>

#include "app/posing/bone_sphere_rows.h"
#include "app/posing/pose_editor.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kelvaro {

struct PoseEditorPanel {
    Ref<GameObject> panel;
    Ref<ui::Button> startButton;
    Ref<ui::Button> endButton;
    Ref<ui::Button> sphereButton;
    Ref<ui::Image> sphereButtonIcon;
    Ref<ui::Button> changeHandButton;
    Ref<ui::Button> undoButton;
    Ref<ui::Button> redoButton;
    Ref<ui::Button> mirrorButton;
    std::array<Ref<ui::Slider>, kMuscleSliderCount> sliders;
    std::array<Ref<ui::Text>, kMuscleSliderCount> captions;

    Ref<GameObject> handPictures;
    Ref<GameObject> rightHandPicture;
    Ref<GameObject> leftHandPicture;
    std::array<Ref<ui::Image>, kHandSpotCount> handSpots;
    std::array<Ref<ui::Button>, kHandSpotCount> handSpotButtons;

    Ref<GameObject> storeBar;
    Ref<ui::Button> saveButton;
    Ref<ui::Button> cancelButton;
    Ref<ui::Button> copyButton;
    Ref<ui::Button> pasteButton;

    Ref<GameObject> notePanel;
    Ref<ui::Text> note;

    Ref<GameObject> fileBar;
    Ref<ui::Button> exportPoseButton;
    Ref<ui::Button> exportStoredPoseButton;
    Ref<ui::Button> importPoseButton;
    Ref<ui::Text> fileStatus;

    Ref<ui::ModalWindow> saveConfirmation;
    Ref<ui::Button> confirmYesButton;
    Ref<ui::Button> confirmNoButton;
};

// The lowest pieces' bottom lies `bottom` units above the canvas's bottom.
PoseEditorPanel BuildPoseEditorPanel(Scene& scene, GameObject& canvas, float bottom);

}  // namespace kelvaro
