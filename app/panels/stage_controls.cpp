#include "app/panels/stage_controls.h"

#include "app/panels/interface_kit.h"

namespace kelvaro {

using namespace kit;

namespace {

constexpr glm::vec2 kButtonSize{132.0f, 84.0f};
constexpr float kLeftMargin = 24.0f;
constexpr float kButtonPitch = 100.0f;
constexpr glm::vec2 kNoteSize{700.0f, 64.0f};
constexpr ButtonStyle kStageButton{kWhite, kAccent, 42.0f, 28.0f, kHairline, 1.5f, true};
// The AR-only buttons' labels are longer ("Floor scan", "Hide floor"): one line in the column's width.
constexpr ButtonStyle kArButton{kWhite, kAccent, 42.0f, 22.0f, kHairline, 1.5f, true};

GameObject& Note(Scene& scene, const char* name, GameObject& canvas, float top, InterfaceText text) {
    ui::Image& back = Panel(scene, name, canvas, TopCentre(top, kNoteSize), kSurface, 24.0f);
    ui::Text& label = Label(scene, std::string(name) + "Label", back.gameObject(), text, 26.0f, kMutedInk);
    // A note over the stage only informs: touches pass through it to the avatar and the camera.
    back.raycastTarget = false;
    label.raycastTarget = false;
    return back.gameObject();
}

}  // namespace

StageControls BuildStageControls(Scene& scene, GameObject& canvas, float buttonTop, float noteTop) {
    StageControls built;
    const auto button = [&](const char* name, int row, const std::string& label,
                            const ButtonStyle& style = kStageButton) -> ui::Button& {
        return MakeButton(scene, name, canvas,
                          TopLeft(kLeftMargin, buttonTop + row * kButtonPitch, kButtonSize), label, style);
    };
    built.cameraResetButton =
        button("CameraResetButton", 0, std::string(EnglishText(InterfaceText::CameraReset)));
    Translate(*built.cameraResetButton, InterfaceText::CameraReset);
    built.modeButton = button("ModeChangeButton", 1, "AR");
    built.modeLabel = built.modeButton->gameObject().GetComponentInChildren<ui::Text>();
    built.planeResetButton =
        button("ARPlaneResetButton", 2, std::string(EnglishText(InterfaceText::FloorScan)), kArButton);
    Translate(*built.planeResetButton, InterfaceText::FloorScan);
    built.planeResetButton->gameObject().SetActive(false);
    // The label names what the next press does, so it is set in the device's language as it changes.
    built.planeVisibilityLabels = {std::string(TextIn(scene.language(), InterfaceText::HideFloor)),
                                   std::string(TextIn(scene.language(), InterfaceText::ShowFloor))};
    built.planeVisibilityButton =
        button("ARPlaneVisibilityButton", 3, built.planeVisibilityLabels.first, kArButton);
    built.planeVisibilityLabel = built.planeVisibilityButton->gameObject().GetComponentInChildren<ui::Text>();
    built.planeVisibilityButton->gameObject().SetActive(false);

    built.arUnavailableNote =
        Note(scene, "SmartphoneModeText", canvas, noteTop, InterfaceText::ArUnavailable);
    built.arUnavailableNote->SetActive(false);
    built.startInformation =
        Note(scene, "StartInformationText", canvas, noteTop, InterfaceText::ArStartInformation);
    return built;
}

}  // namespace kelvaro
