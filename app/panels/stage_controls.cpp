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

struct Texts {
    const char* front;
    const char* floorScan;
    const char* hidePlanes;
    const char* showPlanes;
    const char* arUnavailable;
    const char* startInformation;
};

constexpr Texts kEnglish{"Front",
                         "Floor scan",
                         "Hide floor",
                         "Show floor",
                         "No AR on this device: 3D viewer",
                         "Find the floor, then drag the avatar onto it"};
constexpr Texts kJapanese{"正面",
                          "床を再検出",
                          "床を隠す",
                          "床を表示",
                          "AR非対応の端末です：3Dビューア",
                          "床を映して、アバターをドラッグで置こう"};

GameObject& Note(Scene& scene, const char* name, GameObject& canvas, float top, const char* text) {
    ui::Image& back = Panel(scene, name, canvas, TopCentre(top, kNoteSize), kSurface, 24.0f);
    ui::Text& label = Label(scene, std::string(name) + "Label", back.gameObject(), text, 26.0f, kMutedInk);
    // A note over the stage only informs: touches pass through it to the avatar and the camera.
    back.raycastTarget = false;
    label.raycastTarget = false;
    return back.gameObject();
}

}  // namespace

StageControls BuildStageControls(Scene& scene, GameObject& canvas, float buttonTop, float noteTop) {
    const Texts& texts = scene.language().IsJapanese() ? kJapanese : kEnglish;
    StageControls built;
    const auto button = [&](const char* name, int row, const char* label) -> ui::Button& {
        return MakeButton(scene, name, canvas,
                          TopLeft(kLeftMargin, buttonTop + row * kButtonPitch, kButtonSize), label,
                          kStageButton);
    };
    built.cameraResetButton = button("CameraResetButton", 0, texts.front);
    built.modeButton = button("ModeChangeButton", 1, "AR");
    built.modeLabel = built.modeButton->gameObject().GetComponentInChildren<ui::Text>();
    built.planeResetButton = button("ARPlaneResetButton", 2, texts.floorScan);
    built.planeResetButton->gameObject().SetActive(false);
    built.planeVisibilityButton = button("ARPlaneVisibilityButton", 3, texts.hidePlanes);
    built.planeVisibilityLabel = built.planeVisibilityButton->gameObject().GetComponentInChildren<ui::Text>();
    built.planeVisibilityLabels = {texts.hidePlanes, texts.showPlanes};
    built.planeVisibilityButton->gameObject().SetActive(false);

    built.arUnavailableNote = Note(scene, "SmartphoneModeText", canvas, noteTop, texts.arUnavailable);
    built.arUnavailableNote->SetActive(false);
    built.startInformation = Note(scene, "StartInformationText", canvas, noteTop, texts.startInformation);
    return built;
}

}  // namespace kelvaro
