#include "app/panels/looks_panel.h"

#include <string>

#include "app/panels/interface_kit.h"
#include "app/ui/translations.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr glm::vec2 kPanelSize{1008.0f, 640.0f};
constexpr float kInset = 28.0f;
constexpr float kInnerWidth = kPanelSize.x - 2.0f * kInset;
constexpr float kGap = 14.0f;
constexpr float kTabHeight = 76.0f;
constexpr float kPageTop = kInset + kTabHeight + 18.0f;
constexpr glm::vec2 kPageSize{kPanelSize.x, kPanelSize.y - kPageTop};
constexpr float kRowHeight = 78.0f;
constexpr float kCaptionWidth = 230.0f;
constexpr float kButtonHeight = 64.0f;
constexpr float kLeftMargin = 24.0f;
constexpr glm::vec2 kOpenButtonSize{132.0f, 84.0f};
constexpr float kOpenButtonGap = 16.0f;

constexpr ButtonStyle kSmallButton{kWhite, kInk, 20.0f, 26.0f, kHairline, 1.5f, false};
// Room for the side buttons' icon and widest label ("見た目"), and for the options tab's gear.
constexpr float kSideIconSize = 20.0f;
constexpr float kSideLabelRoom = 98.0f;
constexpr float kTabIconSize = 18.0f;
constexpr ButtonStyle kOpenButton{kWhite, kAccent, 42.0f, 28.0f, kHairline, 1.5f, true};

// The default swatches: calm studio colours, a dark stage and a chroma green.
constexpr std::array<Color, kSwatchCount> kSwatchColors{Rgb(0xE9EBF1), Rgb(0xFFFFFF), Rgb(0xF6E7D8),
                                                        Rgb(0xD9E8F5), Rgb(0x23262E), Rgb(0x00B140)};

void Caption(Scene& scene, GameObject& page, const std::string& name, InterfaceText text, float top) {
    GameObject& caption =
        Element(scene, name + "Caption", page, TopLeft(kInset, top, {kCaptionWidth, kRowHeight}));
    Label(scene, name + "CaptionLabel", caption, text, 26.0f, kInk, text::HorizontalAlignment::Left);
}

Ref<ui::Slider> SliderRow(Scene& scene, GameObject& page, const std::string& name, InterfaceText text,
                          float top, float minValue, float maxValue, float value, float left = kCaptionWidth,
                          float width = kInnerWidth - kCaptionWidth) {
    Caption(scene, page, name, text, top);
    return MakeSlider(scene, name, page, TopLeft(kInset + left, top + 8.0f, {width, kRowHeight - 16.0f}),
                      minValue, maxValue, value);
}

// A row of equal buttons across the page.
template <size_t N>
std::array<Ref<ui::Button>, N> ButtonRow(Scene& scene, GameObject& page,
                                         const std::array<std::string, N>& names,
                                         const std::array<std::string, N>& labels, float top, float left) {
    std::array<Ref<ui::Button>, N> buttons;
    const float width = (kInnerWidth - left - kGap * static_cast<float>(N - 1)) / static_cast<float>(N);
    for (size_t i = 0; i < N; ++i) {
        const float x = kInset + left + static_cast<float>(i) * (width + kGap);
        buttons[i] = MakeButton(scene, names[i], page,
                                TopLeft(x, top + (kRowHeight - kButtonHeight) * 0.5f, {width, kButtonHeight}),
                                labels[i], kSmallButton);
    }
    return buttons;
}

GameObject& Page(Scene& scene, const std::string& name, GameObject& panel) {
    return Element(scene, name, panel, TopLeft(0.0f, kPageTop, kPageSize));
}

BackgroundPage BuildBackgroundPage(Scene& scene, GameObject& page) {
    BackgroundPage built;
    GameObject& pickerObject =
        Element(scene, "BackgroundPicker", page, TopLeft(0.0f, 0.0f, {kPageSize.x, 4 * kRowHeight}));
    auto& picker = pickerObject.AddComponent<ui::ColorPicker>();
    const float sliderWidth = kInnerWidth - kCaptionWidth - 140.0f;
    picker.red = SliderRow(scene, pickerObject, "BackgroundRedSlider", InterfaceText::Red, 0.0f, 0.0f, 1.0f,
                           1.0f, kCaptionWidth, sliderWidth);
    picker.green = SliderRow(scene, pickerObject, "BackgroundGreenSlider", InterfaceText::Green, kRowHeight,
                             0.0f, 1.0f, 1.0f, kCaptionWidth, sliderWidth);
    picker.blue = SliderRow(scene, pickerObject, "BackgroundBlueSlider", InterfaceText::Blue, 2 * kRowHeight,
                            0.0f, 1.0f, 1.0f, kCaptionWidth, sliderWidth);
    picker.alpha = SliderRow(scene, pickerObject, "BackgroundAlphaSlider", InterfaceText::Alpha,
                             3 * kRowHeight, 0.0f, 1.0f, 1.0f, kCaptionWidth, sliderWidth);
    ui::Image& preview =
        Panel(scene, "BackgroundPickerPreview", pickerObject,
              TopLeft(kPageSize.x - kInset - 120.0f, 24.0f, {120.0f, 4 * kRowHeight - 48.0f}), kWhite, 20.0f);
    preview.raycastTarget = false;
    picker.preview = preview;
    built.picker = picker;

    const float swatchTop = 4 * kRowHeight + 8.0f;
    const float swatchSize = 96.0f;
    const float swatchGap = (kInnerWidth - swatchSize * kSwatchCount) / (kSwatchCount - 1);
    for (int i = 0; i < kSwatchCount; ++i) {
        const float x = kInset + static_cast<float>(i) * (swatchSize + swatchGap);
        const std::string number = std::to_string(i);
        ui::Image& frame = Panel(
            scene, "SwatchFrame" + number, page,
            TopLeft(x - 6.0f, swatchTop - 6.0f, {swatchSize + 12.0f, swatchSize + 12.0f}), kAccent, 28.0f);
        frame.raycastTarget = false;
        frame.gameObject().SetActive(false);
        ui::Button& swatch = MakeButton(scene, "SwatchButton" + number, page,
                                        TopLeft(x, swatchTop, {swatchSize, swatchSize}), "", kSmallButton);
        auto* face = static_cast<ui::Image*>(swatch.targetGraphic.Get());
        face->color = kSwatchColors[static_cast<size_t>(i)];
        built.swatchButtons.emplace_back(swatch);
        built.swatches.emplace_back(*face);
        built.swatchFrames.emplace_back(frame.gameObject());
    }

    const float actionTop = swatchTop + swatchSize + 16.0f;
    built.saveButton =
        MakeButton(scene, "SaveColorButton", page, TopLeft(kInset, actionTop, {220.0f, kButtonHeight}),
                   InterfaceText::SaveColour, kSmallButton);
    ui::Button& alpha = MakeButton(scene, "AlphaButton", page,
                                   TopLeft(kInset + 220.0f + kGap, actionTop, {240.0f, kButtonHeight}),
                                   std::string(EnglishText(InterfaceText::AlphaValue)) + "255", kSmallButton);
    alpha.gameObject().AddComponent<ShownLabelTranslation>(
        alpha, std::string(JapaneseText(InterfaceText::AlphaValue)) + "255");
    built.alphaButton = alpha;
    built.alphaLabel = alpha.labelText;
    GameObject& note = Element(scene, "TransparencyNote", page,
                               TopLeft(kInset + 460.0f + 2.0f * kGap, actionTop,
                                       {kInnerWidth - 460.0f - 2.0f * kGap, kButtonHeight}));
    Label(scene, "TransparencyNoteLabel", note, InterfaceText::TransparencyNote, 22.0f, kMutedInk,
          text::HorizontalAlignment::Left);
    note.SetActive(false);
    built.transparencyNote = note;
    return built;
}

// Short enough for a button: one per look, in grading_looks.h's order.
constexpr std::array<InterfaceText, kGradingLooks.size()> kGradingLabels{
    InterfaceText::GradingWarm, InterfaceText::GradingCool, InterfaceText::GradingSepia,
    InterfaceText::GradingMono, InterfaceText::GradingFilm};

EffectsPage BuildEffectsPage(Scene& scene, GameObject& page) {
    EffectsPage built;
    const float switchLeft = kInset + kCaptionWidth;
    const float sliderLeft = kCaptionWidth + kSwitchSize.x + 24.0f;
    const float sliderWidth = kInnerWidth - sliderLeft;
    const auto effectRow = [&](const std::string& name, InterfaceText text, int row) {
        const float top = static_cast<float>(row) * kRowHeight;
        Caption(scene, page, name, text, top);
        return Ref<ui::Toggle>(MakeSwitch(
            scene, name, page, TopLeft(switchLeft, top + (kRowHeight - kSwitchSize.y) * 0.5f, kSwitchSize)));
    };
    const auto parameter = [&](const std::string& name, int row, float minValue, float maxValue,
                               float value) {
        const float top = static_cast<float>(row) * kRowHeight;
        return Ref<ui::Slider>(MakeSlider(
            scene, name, page, TopLeft(kInset + sliderLeft, top + 8.0f, {sliderWidth, kRowHeight - 16.0f}),
            minValue, maxValue, value));
    };
    built.bloom = effectRow("BloomToggle", InterfaceText::Bloom, 0);
    built.bloomSoftKnee = parameter("BloomSoftKneeSlider", 0, 0.0f, 1.0f, 0.5f);
    built.vignette = effectRow("VignetteToggle", InterfaceText::Vignette, 1);
    built.vignetteIntensity = parameter("VignetteIntensitySlider", 1, 0.0f, 1.0f, 0.35f);
    built.depthOfField = effectRow("DepthOfFieldToggle", InterfaceText::DepthOfField, 2);
    built.depthOfFieldAperture = parameter("DepthOfFieldApertureSlider", 2, 1.4f, 16.0f, 5.6f);
    built.colorGrading = effectRow("ColorGradingToggle", InterfaceText::ColourGrading, 3);

    std::array<std::string, kGradingLooks.size()> fullNames, softNames, labels;
    for (const GradingLook look : kGradingLooks) {
        const size_t i = static_cast<size_t>(look);
        fullNames[i] = "GradingButton" + std::to_string(i);
        softNames[i] = "SoftGradingButton" + std::to_string(i);
        labels[i] = EnglishText(kGradingLabels[i]);
    }
    Caption(scene, page, "FullGrading", InterfaceText::Looks, 4 * kRowHeight);
    built.fullGrading = ButtonRow(scene, page, fullNames, labels, 4 * kRowHeight, kCaptionWidth);
    Caption(scene, page, "SoftGrading", InterfaceText::SoftLooks, 5 * kRowHeight);
    built.softGrading = ButtonRow(scene, page, softNames, labels, 5 * kRowHeight, kCaptionWidth);
    for (size_t i = 0; i < kGradingLabels.size(); ++i) {
        Translate(*built.fullGrading[i], kGradingLabels[i]);
        Translate(*built.softGrading[i], kGradingLabels[i]);
    }
    return built;
}

LightPage BuildLightPage(Scene& scene, GameObject& page) {
    LightPage built;
    built.shadowStrength =
        SliderRow(scene, page, "ShadowStrengthSlider", InterfaceText::ShadowStrength, 0.0f, 0.0f, 1.0f, 1.0f);
    built.pitch = SliderRow(scene, page, "LightPitchSlider", InterfaceText::LightHeight, kRowHeight, 0.0f,
                            90.0f, 50.0f);
    built.yaw = SliderRow(scene, page, "LightYawSlider", InterfaceText::LightTurn, 2 * kRowHeight, 0.0f,
                          360.0f, 155.0f);
    Caption(scene, page, "Outline", InterfaceText::Outline, 3 * kRowHeight + 16.0f);
    const auto buttons = ButtonRow<5>(scene, page,
                                      {"OutlineAutoButton", "OutlineHalfButton", "OutlineNormalButton",
                                       "OutlineDoubleButton", "OutlineOffButton"},
                                      {std::string(EnglishText(InterfaceText::OutlineAuto)), "×0.5", "×1",
                                       "×2", std::string(EnglishText(InterfaceText::OutlineOff))},
                                      3 * kRowHeight + 16.0f, kCaptionWidth);
    built.outlineAuto = buttons[0];
    built.outlineHalf = buttons[1];
    built.outlineNormal = buttons[2];
    built.outlineDouble = buttons[3];
    built.outlineOff = buttons[4];
    Translate(*built.outlineAuto, InterfaceText::OutlineAuto);
    Translate(*built.outlineOff, InterfaceText::OutlineOff);
    return built;
}

std::array<Ref<ui::Toggle>, kOptionToggles.size()> BuildOptionsPage(Scene& scene, GameObject& page) {
    constexpr std::array<InterfaceText, kOptionToggles.size()> kCaptions{
        InterfaceText::OptionNoStatement, InterfaceText::OptionNoHashtag,
        InterfaceText::OptionTransparentStart, InterfaceText::OptionLogo, InterfaceText::OptionViewerStart};
    std::array<Ref<ui::Toggle>, kOptionToggles.size()> toggles;
    for (const OptionToggle option : kOptionToggles) {
        const size_t i = static_cast<size_t>(option);
        const float top = static_cast<float>(i) * kRowHeight;
        const std::string name(OptionKey(option));
        GameObject& caption = Element(scene, name + "Caption", page,
                                      TopLeft(kInset, top, {kInnerWidth - kSwitchSize.x, kRowHeight}));
        Label(scene, name + "CaptionLabel", caption, kCaptions[i], 26.0f, kInk,
              text::HorizontalAlignment::Left);
        toggles[i] = MakeSwitch(scene, name, page,
                                TopLeft(kInset + kInnerWidth - kSwitchSize.x,
                                        top + (kRowHeight - kSwitchSize.y) * 0.5f, kSwitchSize));
    }
    return toggles;
}

}  // namespace

LooksPanel BuildLooksPanel(Scene& scene, GameObject& canvas, float bottom, float buttonTop) {
    LooksPanel built;
    const auto sideButton = [&](const std::string& name, InterfaceText label, int row) {
        const float top = buttonTop + static_cast<float>(row) * (kOpenButtonSize.y + kOpenButtonGap);
        return Ref<ui::Button>(
            MakeButton(scene, name, canvas, TopLeft(kLeftMargin, top, kOpenButtonSize), label, kOpenButton));
    };
    built.openButton = sideButton("LooksButton", InterfaceText::LooksButton, 0);
    built.cameraButton = sideButton("CameraButton", InterfaceText::PhotoButton, 1);
    built.hideInterfaceButton = sideButton("HideInterfaceButton", InterfaceText::HideButton, 2);
    AddIcon(scene, *built.openButton, ui::IconShape::Palette, kSideIconSize, kSideLabelRoom);
    AddIcon(scene, *built.cameraButton, ui::IconShape::Camera, kSideIconSize, kSideLabelRoom);

    ui::Image& card = Panel(scene, "LooksPanel", canvas, BottomCentre(bottom, kPanelSize), kSurface, 36.0f,
                            /*shadow=*/true);
    GameObject& panel = card.gameObject();
    built.panel = panel;

    constexpr std::array<const char*, 4> kTabNames{"BackgroundTab", "EffectsTab", "LightTab", "OptionsTab"};
    constexpr std::array<InterfaceText, 4> kTabLabels{InterfaceText::BackgroundTab, InterfaceText::EffectsTab,
                                                      InterfaceText::LightTab, InterfaceText::OptionsTab};
    std::array<Ref<GameObject>, 4> pages{Page(scene, "BackgroundPage", panel),
                                         Page(scene, "EffectsPage", panel), Page(scene, "LightPage", panel),
                                         Page(scene, "OptionsPage", panel)};
    const float tabWidth = (kInnerWidth - 3.0f * kGap) / 4.0f;
    for (size_t i = 0; i < kTabNames.size(); ++i) {
        ui::Button& tab = MakeButton(
            scene, kTabNames[i], panel,
            TopLeft(kInset + static_cast<float>(i) * (tabWidth + kGap), kInset, {tabWidth, kTabHeight}),
            std::string(EnglishText(kTabLabels[i])), kSmallButton);
        built.tabs[i] = tab;
        if (kTabNames[i] == std::string_view("OptionsTab")) {
            AddIcon(scene, tab, ui::IconShape::Gear, kTabIconSize, tabWidth - kTabIconSize - 8.0f);
        }
        tab.onClick.AddPersistentListener(
            [pages, i] {
                for (size_t p = 0; p < pages.size(); ++p) pages[p]->SetActive(p == i);
            },
            &panel);
    }
    built.backgroundPageObject = pages[0];
    built.background = BuildBackgroundPage(scene, *pages[0]);
    built.effects = BuildEffectsPage(scene, *pages[1]);
    built.light = BuildLightPage(scene, *pages[2]);
    built.options = BuildOptionsPage(scene, *pages[3]);
    const float sizeTop =
        static_cast<float>(kOptionToggles.size()) * kRowHeight + (kRowHeight - kButtonHeight) * 0.5f;
    built.pictureSize =
        MakeButton(scene, "PictureSizeButton", *pages[3], TopLeft(kInset, sizeTop, {300.0f, kButtonHeight}),
                   std::string(EnglishText(InterfaceText::PictureSize)) + "1", kSmallButton);
    for (size_t p = 1; p < pages.size(); ++p) pages[p]->SetActive(false);
    panel.SetActive(false);
    return built;
}

}  // namespace kelvaro
