#include "app/panels/placement_panel.h"

#include <string>

#include "app/panels/interface_kit.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr glm::vec2 kPanelSize{1008.0f, 484.0f};
constexpr float kInset = 28.0f;
constexpr float kRowWidth = kPanelSize.x - 2.0f * kInset;
constexpr float kGap = 14.0f;
constexpr float kButtonHeight = 84.0f;
constexpr float kArrowRowTop = 28.0f;
constexpr float kActionRowTop = kArrowRowTop + kButtonHeight + 18.0f;
constexpr float kFirstSliderTop = kActionRowTop + kButtonHeight + 24.0f;
constexpr float kSliderRowHeight = 72.0f;
constexpr float kLabelWidth = 130.0f;
constexpr float kResetWidth = 180.0f;
constexpr glm::vec2 kOpenButtonSize{132.0f, 84.0f};

constexpr ButtonStyle kArrowButton{kWhite, kInk, 22.0f, 28.0f, kHairline, 1.5f, false};
constexpr ButtonStyle kOpenButton{kWhite, kAccent, 42.0f, 28.0f, kHairline, 1.5f, true};

HoldButton MakeHoldButton(Scene& scene, const std::string& name, GameObject& parent,
                          const Placement& placement, InterfaceText label) {
    ui::Button& button = MakeButton(scene, name, parent, placement, label, kArrowButton);
    return {button, button.gameObject().AddComponent<ui::EventTrigger>()};
}

struct Arrow {
    MoveDirection direction;
    const char* name;
    InterfaceText label;
    ui::IconShape icon;
};

// Room for an arrow and its widest label ("Front", "Right").
constexpr float kArrowIconSize = 26.0f;
constexpr float kArrowLabelRoom = 92.0f;

// Six arrows across the row: height, then sideways, then depth.
constexpr std::array<Arrow, kMoveDirectionCount> kArrows{{
    {MoveDirection::Up, "MoveUpButton", InterfaceText::MoveUp, ui::IconShape::ArrowUp},
    {MoveDirection::Down, "MoveDownButton", InterfaceText::MoveDown, ui::IconShape::ArrowDown},
    {MoveDirection::Left, "MoveLeftButton", InterfaceText::MoveLeft, ui::IconShape::ArrowLeft},
    {MoveDirection::Right, "MoveRightButton", InterfaceText::MoveRight, ui::IconShape::ArrowRight},
    {MoveDirection::Back, "MoveBackButton", InterfaceText::MoveBack, ui::IconShape::ArrowAway},
    {MoveDirection::Front, "MoveFrontButton", InterfaceText::MoveFront, ui::IconShape::ArrowToward},
}};

void BuildArrowRow(Scene& scene, GameObject& panel, PlacementPanel& built) {
    const float width = (kRowWidth - 5.0f * kGap) / 6.0f;
    for (size_t column = 0; column < kArrows.size(); ++column) {
        const Arrow& arrow = kArrows[column];
        const Placement placement = TopLeft(kInset + static_cast<float>(column) * (width + kGap),
                                            kArrowRowTop, {width, kButtonHeight});
        const HoldButton button = MakeHoldButton(scene, arrow.name, panel, placement, arrow.label);
        AddIcon(scene, *button.button, arrow.icon, kArrowIconSize, kArrowLabelRoom);
        built.arrows[Index(arrow.direction)] = button;
    }
}

void BuildActionRow(Scene& scene, GameObject& panel, PlacementPanel& built) {
    float x = kInset;
    const auto next = [&](float width) {
        const Placement placement = TopLeft(x, kActionRowTop, {width, kButtonHeight});
        x += width + kGap;
        return placement;
    };
    built.speedButton = MakeButton(scene, "MoveSpeedButton", panel, next(110.0f), "×1", kArrowButton);
    built.speedLabel = built.speedButton->labelText;
    built.resetHeightButton =
        MakeButton(scene, "ResetHeightButton", panel, next(170.0f), InterfaceText::ResetHeight, kArrowButton);
    built.resetPositionButton = MakeButton(scene, "ResetPositionButton", panel, next(170.0f),
                                           InterfaceText::ResetPosition, kArrowButton);

    // The scale switch and its reset close the row on the right.
    const float resetLeft = kPanelSize.x - kInset - kResetWidth;
    built.resetScaleButton = MakeButton(scene, "ResetScaleButton", panel,
                                        TopLeft(resetLeft, kActionRowTop, {kResetWidth, kButtonHeight}),
                                        InterfaceText::ResetScale, kArrowButton);
    const float toggleLeft = resetLeft - kGap - kSwitchSize.x;
    const float toggleTop = kActionRowTop + (kButtonHeight - kSwitchSize.y) * 0.5f;
    built.scaleToggle = MakeSwitch(scene, "ScaleToggle", panel, TopLeft(toggleLeft, toggleTop, kSwitchSize));
    GameObject& caption =
        Element(scene, "ScaleCaption", panel,
                TopLeft(toggleLeft - 140.0f - kGap, kActionRowTop, {140.0f, kButtonHeight}));
    Label(scene, "ScaleCaptionLabel", caption, InterfaceText::PinchSize, 26.0f, kMutedInk,
          text::HorizontalAlignment::Right);
}

Ref<ui::Slider> BuildAngleRow(Scene& scene, GameObject& panel, const std::string& name, InterfaceText caption,
                              int row, float initial) {
    const float top = kFirstSliderTop + static_cast<float>(row) * kSliderRowHeight;
    GameObject& label =
        Element(scene, name + "Caption", panel, TopLeft(kInset, top, {kLabelWidth, kSliderRowHeight}));
    Label(scene, name + "CaptionLabel", label, caption, 26.0f, kMutedInk, text::HorizontalAlignment::Left);
    const float sliderWidth = kRowWidth - kLabelWidth - kGap - kResetWidth - kGap;
    return MakeSlider(scene, name, panel,
                      TopLeft(kInset + kLabelWidth, top + 4.0f, {sliderWidth, kSliderRowHeight - 8.0f}), 0.0f,
                      360.0f, initial);
}

}  // namespace

PlacementPanel BuildPlacementPanel(Scene& scene, GameObject& canvas, float bottom, float buttonTop) {
    PlacementPanel built;
    built.openButton = MakeButton(scene, "PlacementButton", canvas,
                                  TopLeft(1080.0f - 24.0f - kOpenButtonSize.x, buttonTop, kOpenButtonSize),
                                  InterfaceText::PlacementButton, kOpenButton);

    ui::Image& panel =
        Panel(scene, "PlacementPanel", canvas, BottomCentre(bottom, kPanelSize), kSurface, 36.0f,
              /*shadow=*/true);
    built.panel = panel.gameObject();
    BuildArrowRow(scene, panel.gameObject(), built);
    BuildActionRow(scene, panel.gameObject(), built);
    // Avatars are filed facing the viewer, which is 180 degrees about the vertical axis.
    built.turnSlider = BuildAngleRow(scene, panel.gameObject(), "TurnSlider", InterfaceText::Turn, 0, 180.0f);
    built.tiltSlider = BuildAngleRow(scene, panel.gameObject(), "TiltSlider", InterfaceText::Tilt, 1, 0.0f);
    built.rollSlider = BuildAngleRow(scene, panel.gameObject(), "RollSlider", InterfaceText::Roll, 2, 0.0f);
    const float resetTop = kFirstSliderTop + kSliderRowHeight + (kSliderRowHeight - kButtonHeight) * 0.5f;
    built.resetRotationButton =
        MakeButton(scene, "ResetRotationButton", panel.gameObject(),
                   TopLeft(kPanelSize.x - kInset - kResetWidth, resetTop, {kResetWidth, kButtonHeight}),
                   InterfaceText::FaceFront, kArrowButton);
    panel.gameObject().SetActive(false);
    return built;
}

}  // namespace kelvaro
