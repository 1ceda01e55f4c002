#include "app/panels/face_panel.h"

#include <string_view>

#include "app/panels/interface_kit.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/vertical_layout.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
constexpr float kRightMargin = 24.0f;
constexpr glm::vec2 kOpenButtonSize{132.0f, 84.0f};
constexpr float kGapBelowButton = 16.0f;
constexpr float kCardWidth = 520.0f;
constexpr float kInset = 28.0f;
constexpr float kInnerWidth = kCardWidth - 2.0f * kInset;
constexpr float kSwitchRowHeight = 72.0f;
constexpr int kSwitchRows = 3;
constexpr float kPresetHeight = 56.0f;
constexpr float kPresetGap = 8.0f;
constexpr int kPresetsPerRow = 3;
constexpr float kSliderRowHeight = 64.0f;
// Fixed rows have short captions; detail rows carry the shapes' long names.
struct RowStyle {
    float captionWidth;
    float fontSize;
};
constexpr RowStyle kFixedRow{170.0f, 24.0f};
constexpr RowStyle kDetailRow{220.0f, 19.0f};
constexpr float kScrollbarWidth = 6.0f;
constexpr float kGazeOffsetRange = 0.5f;

// Room for the open button's icon and its widest label.
constexpr float kIconSize = 22.0f;
constexpr float kLabelRoom = 86.0f;
constexpr ButtonStyle kOpenButton{kWhite, kAccent, 42.0f, 28.0f, kHairline, 1.5f, true};
constexpr ButtonStyle kPresetChip{Rgb(0xF1F3F6), kInk, kPresetHeight * 0.5f, 24.0f, kClear, 0.0f, false};

// What each fixed row says.
constexpr std::array<InterfaceText, kExpressionSliderCount> kCaptions{
    InterfaceText::ShapeA,         InterfaceText::ShapeI,          InterfaceText::ShapeU,
    InterfaceText::ShapeE,         InterfaceText::ShapeO,          InterfaceText::ShapeBlink,
    InterfaceText::ShapeBlinkLeft, InterfaceText::ShapeBlinkRight, InterfaceText::ShapeAngry,
    InterfaceText::ShapeFun,       InterfaceText::ShapeJoy,        InterfaceText::ShapeSorrow,
    InterfaceText::ShapeSurprised, InterfaceText::ShapeBlush,      InterfaceText::ShapeBlushX,
    InterfaceText::ShapeBlushY,    InterfaceText::ShapeBlushSize,  InterfaceText::ShapeEyesX,
    InterfaceText::ShapeEyesY,
};
// The one-tap faces' labels, in ExpressionPreset order.
constexpr std::array<InterfaceText, kExpressionPresetCount> kPresetLabels{
    InterfaceText::PresetJoy, InterfaceText::PresetAngry,     InterfaceText::PresetSorrow,
    InterfaceText::PresetFun, InterfaceText::PresetSurprised, InterfaceText::PresetNeutral,
};

Ref<ui::Toggle> SwitchRow(Scene& scene, GameObject& card, const std::string& name, InterfaceText caption,
                          int row) {
    const float top = kInset + static_cast<float>(row) * kSwitchRowHeight;
    const float captionWidth = kInnerWidth - kSwitchSize.x;
    GameObject& label =
        Element(scene, name + "Caption", card, TopLeft(kInset, top, {captionWidth, kSwitchRowHeight}));
    Label(scene, name + "CaptionLabel", label, caption, 28.0f, kInk, text::HorizontalAlignment::Left);
    const float switchTop = top + (kSwitchRowHeight - kSwitchSize.y) * 0.5f;
    return MakeSwitch(scene, name, card,
                      TopLeft(kCardWidth - kInset - kSwitchSize.x, switchTop, kSwitchSize));
}

ui::Text& CaptionOf(ui::Slider& slider) {
    return *slider.gameObject().parent()->child(0).GetComponentInChildren<ui::Text>(/*includeInactive=*/true);
}

// A caption on the left and a slider on the right, in a row of the list's width.
ui::Slider& SliderRow(Scene& scene, GameObject& parent, const std::string& rowName,
                      const std::string& sliderName, std::string_view caption, float minValue, float maxValue,
                      const RowStyle& style = kFixedRow) {
    GameObject& row = Element(scene, rowName, parent, TopLeft(0.0f, 0.0f, {kInnerWidth, kSliderRowHeight}));
    GameObject& label =
        Element(scene, rowName + "Caption", row, TopLeft(0.0f, 0.0f, {style.captionWidth, kSliderRowHeight}));
    Label(scene, rowName + "CaptionLabel", label, std::string(caption), style.fontSize, kInk,
          text::HorizontalAlignment::Left);
    const float sliderWidth = kInnerWidth - style.captionWidth - 2.0f * kScrollbarWidth;
    return MakeSlider(scene, sliderName, row,
                      TopLeft(style.captionWidth, 0.0f, {sliderWidth, kSliderRowHeight}), minValue, maxValue,
                      0.0f);
}

void BuildPresets(Scene& scene, GameObject& card, float top, FacePanel& built) {
    const float width = (kInnerWidth - (kPresetsPerRow - 1) * kPresetGap) / kPresetsPerRow;
    for (const ExpressionPreset preset : kExpressionPresets) {
        const size_t i = Index(preset);
        const float column = static_cast<float>(i % kPresetsPerRow);
        const float row = static_cast<float>(i / kPresetsPerRow);
        built.presetButtons[i] =
            MakeButton(scene, "Preset" + std::string(NameOf(preset)), card,
                       TopLeft(kInset + column * (width + kPresetGap),
                               top + row * (kPresetHeight + kPresetGap), {width, kPresetHeight}),
                       kPresetLabels[i], kPresetChip);
    }
}

void BuildFixedRows(Scene& scene, GameObject& content, FacePanel& built) {
    for (const ExpressionSlider slider : kExpressionSliders) {
        if (IsGazeOffset(slider)) continue;
        const std::string name(NameOf(slider));
        const bool signedRange = IsBlushPlacement(slider);
        const InterfaceText caption = kCaptions[Index(slider)];
        ui::Slider& control = SliderRow(scene, content, "BlendRow_" + name, "BlendSlider_" + name,
                                        EnglishText(caption), signedRange ? -100.0f : 0.0f, 100.0f);
        Translate(CaptionOf(control), caption);
        built.sliders[Index(slider)] = control;
    }
    // The gaze switch shows and hides the two gaze rows together.
    GameObject& gaze = Element(scene, "EyeTransSliders", content,
                               TopLeft(0.0f, 0.0f, {kInnerWidth, 2.0f * kSliderRowHeight}));
    built.eyeOffsetRows = gaze;
    float top = 0.0f;
    for (const ExpressionSlider slider : {ExpressionSlider::EyeMoveX, ExpressionSlider::EyeMoveY}) {
        const std::string name(NameOf(slider));
        const InterfaceText caption = kCaptions[Index(slider)];
        ui::Slider& control = SliderRow(scene, gaze, "BlendRow_" + name, "BlendSlider_" + name,
                                        EnglishText(caption), -kGazeOffsetRange, kGazeOffsetRange);
        Translate(CaptionOf(control), caption);
        Place(*control.gameObject().parent()->GetComponent<ui::RectTransform>(),
              TopLeft(0.0f, top, {kInnerWidth, kSliderRowHeight}));
        built.sliders[Index(slider)] = control;
        top += kSliderRowHeight;
    }
    gaze.SetActive(false);
}

void BuildList(Scene& scene, GameObject& card, float top, float height, FacePanel& built) {
    GameObject& viewport =
        Element(scene, "BlendShapeList", card, TopLeft(kInset, top, {kInnerWidth, height}));
    // Drags between the rows scroll the list too.
    viewport.AddComponent<ui::Image>().color = kClear;
    viewport.AddComponent<ui::RectMask>();

    GameObject& content = scene.CreateObject("BlendShapeListContent", &viewport);
    auto& contentRect = content.AddComponent<ui::RectTransform>();
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0.0f, 0.0f};
    content.AddComponent<ui::VerticalLayout>();
    built.list = content;
    BuildFixedRows(scene, content, built);

    ui::ScrollRect& list = AttachScrollbar(
        scene, "BlendShape", card,
        TopLeft(kCardWidth - kInset * 0.5f - kScrollbarWidth * 0.5f, top, {kScrollbarWidth, height}),
        viewport, contentRect);
    built.scroll = list;
}

}  // namespace

FacePanel BuildFacePanel(Scene& scene, GameObject& canvas, float buttonTop, float bottom) {
    FacePanel built;
    const float buttonLeft = kReferenceWidth - kRightMargin - kOpenButtonSize.x;
    built.openButton =
        MakeButton(scene, "FaceButton", canvas, TopLeft(buttonLeft, buttonTop, kOpenButtonSize),
                   InterfaceText::FaceButton, kOpenButton);
    AddIcon(scene, *built.openButton, ui::IconShape::Face, kIconSize, kLabelRoom);

    const float cardTop = buttonTop + kOpenButtonSize.y + kGapBelowButton;
    const float cardHeight = kReferenceHeight - bottom - cardTop;
    ui::Image& card =
        Panel(scene, "FacePanel", canvas,
              TopLeft(kReferenceWidth - kRightMargin - kCardWidth, cardTop, {kCardWidth, cardHeight}),
              kSurface, 32.0f,
              /*shadow=*/true);
    GameObject& object = card.gameObject();
    built.panel = object;
    built.autoBlinkToggle = SwitchRow(scene, object, "AutoBlinkToggle", InterfaceText::AutoBlink, 0);
    built.lookAtToggle = SwitchRow(scene, object, "LookAtToggle", InterfaceText::LookAtMe, 1);
    built.breathToggle = SwitchRow(scene, object, "BreathToggle", InterfaceText::Breathing, 2);
    const float presetsTop = kInset + kSwitchRows * kSwitchRowHeight + kPresetGap;
    BuildPresets(scene, object, presetsTop, built);
    const float listTop = presetsTop + 2.0f * kPresetHeight + kPresetGap + kInset * 0.5f;
    BuildList(scene, object, listTop, cardHeight - listTop - kInset, built);
    object.SetActive(false);
    return built;
}

ExpressionPanel::DetailRow MakeDetailRow(Scene& scene, GameObject& list, const std::string& shape) {
    ui::Slider& slider = SliderRow(scene, list, "DetailRow_" + shape, "DetailSlider_" + shape, shape, 0.0f,
                                   100.0f, kDetailRow);
    GameObject& row = *slider.gameObject().parent();
    return {row, CaptionOf(slider), slider};
}

}  // namespace kelvaro
