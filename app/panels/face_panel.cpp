#include "app/panels/face_panel.h"

#include <string>

#include "app/panels/interface_kit.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr float kRightMargin = 24.0f;
constexpr glm::vec2 kOpenButtonSize{132.0f, 84.0f};
constexpr float kGapBelowButton = 16.0f;
constexpr glm::vec2 kCardSize{380.0f, 200.0f};
constexpr float kInset = 28.0f;
constexpr float kRowHeight = 72.0f;

constexpr ButtonStyle kOpenButton{kWhite, kAccent, 42.0f, 28.0f, kHairline, 1.5f, true};

Ref<ui::Toggle> SwitchRow(Scene& scene, GameObject& card, const std::string& name, const std::string& caption,
                          int row) {
    const float top = kInset + static_cast<float>(row) * kRowHeight;
    const float captionWidth = kCardSize.x - 2.0f * kInset - kSwitchSize.x;
    GameObject& label =
        Element(scene, name + "Caption", card, TopLeft(kInset, top, {captionWidth, kRowHeight}));
    Label(scene, name + "CaptionLabel", label, caption, 28.0f, kInk, text::HorizontalAlignment::Left);
    const float switchTop = top + (kRowHeight - kSwitchSize.y) * 0.5f;
    return MakeSwitch(scene, name, card,
                      TopLeft(kCardSize.x - kInset - kSwitchSize.x, switchTop, kSwitchSize));
}

}  // namespace

FacePanel BuildFacePanel(Scene& scene, GameObject& canvas, float buttonTop) {
    FacePanel built;
    const float buttonLeft = 1080.0f - kRightMargin - kOpenButtonSize.x;
    built.openButton = MakeButton(scene, "FaceButton", canvas,
                                  TopLeft(buttonLeft, buttonTop, kOpenButtonSize), "Face", kOpenButton);

    const float cardTop = buttonTop + kOpenButtonSize.y + kGapBelowButton;
    ui::Image& card =
        Panel(scene, "FacePanel", canvas, TopLeft(1080.0f - kRightMargin - kCardSize.x, cardTop, kCardSize),
              kSurface, 32.0f,
              /*shadow=*/true);
    built.panel = card.gameObject();
    built.autoBlinkToggle = SwitchRow(scene, card.gameObject(), "AutoBlinkToggle", "Blink", 0);
    built.lookAtToggle = SwitchRow(scene, card.gameObject(), "LookAtToggle", "Look at me", 1);
    card.gameObject().SetActive(false);
    return built;
}

}  // namespace kelvaro
