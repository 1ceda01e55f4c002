// The looks panel: the background colour, the screen effects, the light and outlines, and the options.
// Its button ("LooksButton", "Looks") sits at the left edge of the stage under the slot bar and opens or
// closes the panel, which lies over the bottom of the stage above the mix bar, hidden at start. Below it
// the camera button ("CameraButton", "Photo") takes a picture and "HideInterfaceButton" ("Hide") hides
// the interface.
//
// Four tabs ("BackgroundTab", "EffectsTab", "LightTab", "OptionsTab") each show one page
// ("BackgroundPage", "EffectsPage", "LightPage", "OptionsPage"); the background page shows at start.
//   Background: the colour picker ("BackgroundPicker": BackgroundRedSlider, BackgroundGreenSlider,
//     BackgroundBlueSlider, BackgroundAlphaSlider, its preview BackgroundPickerPreview), six swatches
//     SwatchButton0 … SwatchButton5 with their frames SwatchFrame0 … (hidden at start), "SaveColorButton",
//     the alpha button "AlphaButton" (label "α value 255") and its note "TransparencyNote" (hidden).
//   Effects: BloomToggle, ColorGradingToggle, VignetteToggle, DepthOfFieldToggle; BloomSoftKneeSlider
//     (0–1), VignetteIntensitySlider (0–1), DepthOfFieldApertureSlider (f/1.4–f/16); the full grading
//     tables GradingButton0 … GradingButton4 and the soft ones SoftGradingButton0 … 4 (one per look of
//     grading_looks.h, in its order).
//   Light: ShadowStrengthSlider (0–1), LightPitchSlider (0–90 degrees), LightYawSlider (0–360 degrees);
//     the outline buttons OutlineAutoButton, OutlineHalfButton, OutlineNormalButton, OutlineDoubleButton,
//     OutlineOffButton.
//   Options: one switch per option, named by its key (option_flags.h): TemplateStatementToggle,
//     HashtagToggle, BackgroundTransparencyToggle, LogoToggle, StartIn3DViewerModeToggle; and the picture
//     size "PictureSizeButton".
// Nothing is wired here, but the tabs, which only switch pages.
#pragma once

#include <array>
#include <vector>

#include "app/looks/grading_looks.h"
#include "app/looks/option_flags.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

struct BackgroundPage {
    Ref<ui::ColorPicker> picker;
    std::vector<Ref<ui::Button>> swatchButtons;
    std::vector<Ref<ui::Image>> swatches;
    std::vector<Ref<GameObject>> swatchFrames;
    Ref<ui::Button> saveButton;
    Ref<ui::Button> alphaButton;
    Ref<ui::Text> alphaLabel;
    Ref<GameObject> transparencyNote;
};

struct EffectsPage {
    Ref<ui::Toggle> bloom, colorGrading, vignette, depthOfField;
    Ref<ui::Slider> bloomSoftKnee, vignetteIntensity, depthOfFieldAperture;
    std::array<Ref<ui::Button>, kGradingLooks.size()> fullGrading;
    std::array<Ref<ui::Button>, kGradingLooks.size()> softGrading;
};

struct LightPage {
    Ref<ui::Slider> shadowStrength, pitch, yaw;
    Ref<ui::Button> outlineAuto, outlineHalf, outlineNormal, outlineDouble, outlineOff;
};

struct LooksPanel {
    Ref<ui::Button> openButton;
    Ref<ui::Button> cameraButton;
    Ref<ui::Button> hideInterfaceButton;
    Ref<GameObject> panel;
    std::array<Ref<ui::Button>, 4> tabs;   // background, effects, light, options (the language manager's)
    Ref<GameObject> backgroundPageObject;  // the page the background colour components sit on
    BackgroundPage background;
    EffectsPage effects;
    LightPage light;
    std::array<Ref<ui::Toggle>, kOptionToggles.size()> options;  // indexed by OptionToggle
    Ref<ui::Button> pictureSize;
};

inline constexpr int kSwatchCount = 6;

// `bottom` is how far above the canvas's bottom the panel's bottom lies; `buttonTop` how far below the
// canvas's top the open button's top lies.
LooksPanel BuildLooksPanel(Scene& scene, GameObject& canvas, float bottom, float buttonTop);

}  // namespace kelvaro
