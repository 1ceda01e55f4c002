#include "app/panels/pose_editor_panel.h"

#include <string>

#include "app/panels/interface_kit.h"
#include "platform/ui/draw/shape_style.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr float kPanelWidth = 1008.0f;
constexpr float kPanelHeight = 290.0f;
constexpr float kGap = 16.0f;
constexpr float kButtonTop = 14.0f;
constexpr glm::vec2 kToolButtonSize{132.0f, 68.0f};
constexpr float kToolButtonGap = 10.0f;
constexpr float kSliderRowTop = 94.0f;
constexpr float kSliderRowStep = 64.0f;
constexpr float kCaptionWidth = 330.0f;
constexpr glm::vec2 kSliderSize{620.0f, 58.0f};
constexpr float kSliderRange = 1.5f;

constexpr glm::vec2 kHandPicturesSize{330.0f, 330.0f};
constexpr glm::vec2 kSpotSize{40.0f, 40.0f};
constexpr float kFingerStep = 56.0f;
constexpr float kJointStep = 62.0f;
constexpr size_t kSpotsPerHand = kHandSpotCount / 2;
constexpr size_t kJointsPerFinger = 3;

constexpr float kStripHeight = 100.0f;
constexpr glm::vec2 kStoreButtonSize{124.0f, 76.0f};
constexpr glm::vec2 kStoreBarSize{4.0f * kStoreButtonSize.x + 3.0f * 8.0f + 24.0f, kStripHeight};
constexpr glm::vec2 kNoteSize{kPanelWidth - kStoreBarSize.x - 12.0f, kStripHeight};
// The posing component sizes the note's font (11 and 13) for a screen this many times smaller.
constexpr float kNoteScale = 1.3f;
constexpr glm::vec2 kWindowSize{760.0f, 380.0f};
constexpr glm::vec2 kFileBarSize{kPanelWidth - kHandPicturesSize.x - 12.0f, 150.0f};
constexpr glm::vec2 kFileButtonSize{206.0f, 76.0f};

constexpr ButtonStyle kToolButton{kWhite, kInk, 18.0f, 24.0f, kHairline, 1.5f, false};
constexpr ButtonStyle kFileButton{kWhite, kInk, 18.0f, 20.0f, kHairline, 1.5f, false};
// The store bar's buttons are narrower than the tools: "Copy pose" and "キャンセル" keep to one line.
constexpr ButtonStyle kStoreButton{kWhite, kInk, 18.0f, 22.0f, kHairline, 1.5f, false};

std::string TwoDigits(size_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

void BuildToolRow(Scene& scene, GameObject& panel, PoseEditorPanel& built) {
    float x = kGap;
    auto next = [&](const char* name, const std::string& label) -> ui::Button& {
        ui::Button& button =
            MakeButton(scene, name, panel, TopLeft(x, kButtonTop, kToolButtonSize), label, kToolButton);
        x += kToolButtonSize.x + kToolButtonGap;
        return button;
    };
    const auto translated = [&](const char* name, InterfaceText label) -> ui::Button& {
        ui::Button& button = next(name, std::string(EnglishText(label)));
        Translate(button, label);
        return button;
    };
    built.startButton = translated("PoseEditStartButton", InterfaceText::EditStart);
    built.endButton = translated("PoseEditEndButton", InterfaceText::EditEnd);
    ui::Button& spheres = next("BoneSphereButton", "");
    built.sphereButton = spheres;
    ui::Image& icon =
        Panel(scene, "BoneSphereButtonIcon", spheres.gameObject(), Centre({36.0f, 36.0f}), kAccent, 18.0f);
    icon.raycastTarget = false;
    built.sphereButtonIcon = icon;
    built.changeHandButton = next("ChangeHandButton", "Hand");
    built.undoButton = translated("UndoButton", InterfaceText::Undo);
    built.redoButton = translated("RedoButton", InterfaceText::Redo);
    built.mirrorButton = translated("MirrorPoseButton", InterfaceText::Mirror);
}

void BuildSliderRows(Scene& scene, GameObject& panel, PoseEditorPanel& built) {
    constexpr std::array<const char*, kMuscleSliderCount> kNames{
        "MuscleSliderDownUp", "MuscleSliderLeftRight", "MuscleSliderTwist"};
    for (const MuscleSlider slider : kMuscleSliders) {
        const size_t i = Index(slider);
        const float top = kSliderRowTop + kSliderRowStep * static_cast<float>(i);
        const std::string name = kNames[i];
        ui::Slider& made =
            MakeSlider(scene, name, panel, TopLeft(kGap * 2.0f + kCaptionWidth, top, kSliderSize),
                       -kSliderRange, kSliderRange, 0.0f);
        // The caption hangs on the slider, left of it, so that it hides with it.
        GameObject& captionArea =
            Element(scene, name + "Caption", made.gameObject(),
                    {{0.0f, 0.5f}, {-kCaptionWidth - kGap, 0.0f}, {kCaptionWidth, kSliderSize.y}});
        built.captions[i] =
            Label(scene, name + "Text", captionArea, "None", 26.0f, kInk, text::HorizontalAlignment::Left);
        built.sliders[i] = made;
        made.gameObject().SetActive(false);  // until a part is selected
    }
}

// Five fingers side by side, thumb first, each with its proximal spot lowest; the right hand is drawn
// as seen from its back, the left mirrored, so thumbs point to the middle of the screen.
GameObject& BuildHand(Scene& scene, GameObject& parent, const char* name, size_t firstSpot, bool thumbLeft,
                      PoseEditorPanel& built) {
    ui::Image& picture = Panel(scene, name, parent, {}, kSurface, 28.0f, true);
    Stretch(*picture.rectTransform());
    ui::Image& palm = Panel(scene, std::string(name) + "Palm", picture.gameObject(),
                            BottomCentre(16.0f, {5.0f * kFingerStep, 90.0f}), kAccentSoft, 24.0f);
    palm.raycastTarget = false;
    for (size_t s = 0; s < kSpotsPerHand; ++s) {
        const size_t finger = s / kJointsPerFinger;
        const size_t joint = s % kJointsPerFinger;
        const float column = thumbLeft ? static_cast<float>(finger) : 4.0f - static_cast<float>(finger);
        const float dx = (column - 2.0f) * kFingerStep;
        const float yUp = 116.0f + kJointStep * static_cast<float>(joint);
        const size_t spot = firstSpot + s;
        ui::Image& image =
            Panel(scene, "HandSpot" + TwoDigits(spot + 1), picture.gameObject(),
                  BottomCentre(yUp, kSpotSize, dx), PoseEditor::kSpotColor, kSpotSize.x * 0.5f);
        auto* shape = image.gameObject().GetComponent<ui::ShapeStyle>();
        if (shape != nullptr) {
            shape->borderWidth = 2.0f;
            shape->borderColor = kAccent;
        }
        built.handSpots[spot] = image;
        auto& tap = image.gameObject().AddComponent<ui::Button>();
        tap.targetGraphic = &image;
        built.handSpotButtons[spot] = tap;
    }
    picture.gameObject().SetActive(false);
    return picture.gameObject();
}

void BuildStoreStrip(Scene& scene, GameObject& canvas, float bottom, PoseEditorPanel& built) {
    const float left = -(kPanelWidth - kStoreBarSize.x) * 0.5f;
    ui::Image& bar = Panel(scene, "OriginalPoseBar", canvas, BottomCentre(bottom, kStoreBarSize, left),
                           kSurface, 24.0f, true);
    built.storeBar = bar.gameObject();
    float x = 12.0f;
    auto next = [&](const char* name, InterfaceText label) -> ui::Button& {
        ui::Button& button = MakeButton(scene, name, bar.gameObject(), TopLeft(x, 12.0f, kStoreButtonSize),
                                        label, kStoreButton);
        x += kStoreButtonSize.x + 8.0f;
        return button;
    };
    built.saveButton = next("OriginalSaveButton", InterfaceText::SavePose);
    built.cancelButton = next("OriginalCancelButton", InterfaceText::CancelEdit);
    JapaneseLabelSize(*built.cancelButton, 20.0f);
    // The language manager gives the copy button its Japanese label.
    built.copyButton =
        MakeButton(scene, "CopyPoseButton", bar.gameObject(), TopLeft(x, 12.0f, kStoreButtonSize),
                   std::string(EnglishText(InterfaceText::CopyPose)), kStoreButton);
    JapaneseLabelSize(*built.copyButton, 17.0f);
    x += kStoreButtonSize.x + 8.0f;
    built.pasteButton = next("PastePoseButton", InterfaceText::PastePose);

    const float right = (kPanelWidth - kNoteSize.x) * 0.5f;
    ui::Image& notePanel = Panel(scene, "OriginalPoseNotePanel", canvas,
                                 BottomCentre(bottom, kNoteSize, right), kSurface, 24.0f, true);
    notePanel.raycastTarget = false;
    built.notePanel = notePanel.gameObject();
    GameObject& noteArea = Element(scene, "OriginalPoseNoteArea", notePanel.gameObject(),
                                   Centre((kNoteSize - glm::vec2(24.0f, 0.0f)) / kNoteScale));
    noteArea.transform().SetLocalScale({kNoteScale, kNoteScale, 1.0f});
    built.note =
        Label(scene, "OriginalPoseNote", noteArea, "", 11.0f, kMutedInk, text::HorizontalAlignment::Left);
}

void BuildFileBar(Scene& scene, GameObject& canvas, float bottom, PoseEditorPanel& built) {
    ui::Image& bar = Panel(scene, "PoseFileBar", canvas,
                           BottomCentre(bottom, kFileBarSize, -(kPanelWidth - kFileBarSize.x) * 0.5f),
                           kSurface, 24.0f, true);
    built.fileBar = bar.gameObject();
    float x = 12.0f;
    auto next = [&](const char* name, InterfaceText label) -> ui::Button& {
        ui::Button& button =
            MakeButton(scene, name, bar.gameObject(), TopLeft(x, 12.0f, kFileButtonSize), label, kFileButton);
        x += kFileButtonSize.x + 8.0f;
        return button;
    };
    built.exportPoseButton = next("ExportPoseButton", InterfaceText::ExportPose);
    built.exportStoredPoseButton = next("ExportStoredPoseButton", InterfaceText::ExportStoredPose);
    built.importPoseButton = next("ImportPoseButton", InterfaceText::ImportPose);
    GameObject& statusArea = Element(scene, "PoseFileStatusArea", bar.gameObject(),
                                     TopLeft(16.0f, 100.0f, {kFileBarSize.x - 32.0f, 40.0f}));
    built.fileStatus =
        Label(scene, "PoseFileStatus", statusArea, "", 18.0f, kMutedInk, text::HorizontalAlignment::Left);
}

// The language manager gives the window its Japanese title and text.
void BuildSaveConfirmation(Scene& scene, GameObject& canvas, PoseEditorPanel& built) {
    ui::Image& window =
        Panel(scene, "PoseEditCompleteWindow", canvas, Centre(kWindowSize), kWhite, 32.0f, true);
    auto& modal = window.gameObject().AddComponent<ui::ModalWindow>();
    GameObject& titleArea =
        Element(scene, "PoseEditCompleteTitle", window.gameObject(), TopCentre(40.0f, {680.0f, 60.0f}));
    modal.titleText = Label(scene, "PoseEditCompleteTitleText", titleArea, "", 36.0f, kInk);
    GameObject& textArea =
        Element(scene, "PoseEditCompleteText", window.gameObject(), TopCentre(120.0f, {680.0f, 100.0f}));
    modal.descriptionText = Label(scene, "PoseEditCompleteDescription", textArea, "", 28.0f, kMutedInk);
    modal.title = EnglishText(InterfaceText::PoseSaveTitle);
    modal.description = EnglishText(InterfaceText::PoseSaveQuestion);
    modal.Refresh();
    built.confirmYesButton =
        MakeButton(scene, "PoseEditCompleteYesButton", window.gameObject(),
                   BottomCentre(32.0f, {300.0f, 88.0f}, 170.0f), InterfaceText::Yes, kAccentButton);
    built.confirmNoButton = MakeButton(scene, "PoseEditCompleteNoButton", window.gameObject(),
                                       BottomCentre(32.0f, {300.0f, 88.0f}, -170.0f), InterfaceText::No);
    built.saveConfirmation = modal;
    modal.Close();
}

}  // namespace

PoseEditorPanel BuildPoseEditorPanel(Scene& scene, GameObject& canvas, float bottom) {
    PoseEditorPanel built;
    BuildStoreStrip(scene, canvas, bottom, built);
    const float editorBottom = bottom + kStripHeight + 12.0f;
    ui::Image& panel = Panel(scene, "PoseEditorPanel", canvas,
                             BottomCentre(editorBottom, {kPanelWidth, kPanelHeight}), kSurface, 28.0f, true);
    built.panel = panel.gameObject();
    BuildToolRow(scene, panel.gameObject(), built);
    BuildSliderRows(scene, panel.gameObject(), built);

    const float above = editorBottom + kPanelHeight + 12.0f;
    GameObject& hands =
        Element(scene, "HandPictures", canvas,
                BottomCentre(above, kHandPicturesSize, (kPanelWidth - kHandPicturesSize.x) * 0.5f));
    built.handPictures = hands;
    built.rightHandPicture = BuildHand(scene, hands, "HandRightImage", kSpotsPerHand, false, built);
    built.leftHandPicture = BuildHand(scene, hands, "HandLeftImage", 0, true, built);
    BuildFileBar(scene, canvas, above, built);

    BuildSaveConfirmation(scene, canvas, built);
    // The original-pose interface shows these when it is chosen.
    for (const Ref<GameObject>& piece :
         {built.panel, built.handPictures, built.storeBar, built.notePanel, built.fileBar}) {
        piece->SetActive(false);
    }
    return built;
}

}  // namespace kelvaro
