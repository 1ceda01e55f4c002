#include "app/panels/mix_bar.h"

#include "app/panels/interface_kit.h"
#include "app/posing/pose_mixer.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr float kOverhang = 48.0f;  // below the screen's bottom, so that only the upper corners are rounded
constexpr float kRowWidth = 1008.0f;
constexpr float kSideWidth = 150.0f;
constexpr float kGap = 16.0f;
constexpr float kSliderWidth = kRowWidth - 2.0f * (kSideWidth + kGap);
constexpr float kSliderHeight = 64.0f;
constexpr float kSideOffset = (kRowWidth - kSideWidth) * 0.5f;
constexpr float kMixRowTop = 32.0f;
constexpr float kSpeedRowTop = 118.0f;
constexpr float kPoseRowTop = 210.0f;
constexpr glm::vec2 kPoseButtonSize{404.0f, 112.0f};
constexpr float kPlaySize = 124.0f;

// The pose mixer's marker units: a 0–1 slider maps to −175 … +175.
constexpr float kRailUnits = 2.0f * kMarkerTrackHalfWidth;
constexpr glm::vec2 kMarkerSize{8.0f, 46.0f};  // canvas units, as drawn

constexpr ButtonStyle kSmallButton{kWhite, kInk, 20.0f, 24.0f, kHairline, 1.5f, false};
// Room for the pose buttons' icon and their widest label ("ポーズ左").
constexpr float kPoseIconSize = 40.0f;
constexpr float kPoseLabelRoom = 150.0f;
constexpr ButtonStyle kPoseSideButton{kAccentSoft, kAccent, 56.0f, 32.0f, kClear, 0.0f, false};
constexpr ButtonStyle kPlayStyle{kAccent, kWhite, kPlaySize * 0.5f, 40.0f, kClear, 0.0f, true};

Ref<ui::RectTransform> RangeMarker(Scene& scene, const char* name, GameObject& rail, float x,
                                   float railScale) {
    ui::Image& marker = Panel(scene, name, rail, Centre({kMarkerSize.x / railScale, kMarkerSize.y}),
                              Rgb(0x1F2937, 0.7f), kMarkerSize.x * 0.5f / railScale);
    marker.raycastTarget = false;
    marker.transform().SetLocalPosition({x, 0.0f, 0.0f});
    return marker.rectTransform();
}

void BuildMixRow(Scene& scene, GameObject& bar, MixBar& built) {
    ui::Slider& mix = MakeSlider(scene, "MixSlider", bar,
                                 TopCentre(kMixRowTop, {kSliderWidth, kSliderHeight}), 0.0f, 1.0f, 0.0f);
    built.mixSlider = mix;
    // The rail lies on the fill's area, which spans the handle's travel and is drawn before the handle,
    // so that the handle stays in sight when it stands on a marker.
    GameObject& travelArea = *mix.fillRect->gameObject().parent();
    const float railScale = travelArea.GetComponent<ui::RectTransform>()->sizeDelta.x / kRailUnits;
    GameObject& rail = Element(scene, "MixRangeRail", travelArea, Centre({kRailUnits, kSliderHeight}));
    rail.transform().SetLocalScale({railScale, 1.0f, 1.0f});
    built.startMarker = RangeMarker(scene, "MixStartMarker", rail, -kRailUnits * 0.5f, railScale);
    built.endMarker = RangeMarker(scene, "MixEndMarker", rail, kRailUnits * 0.5f, railScale);

    built.rangeStartButton = MakeButton(scene, "RangeStartButton", bar,
                                        TopCentre(kMixRowTop, {kSideWidth, kSliderHeight}, -kSideOffset),
                                        InterfaceText::RangeStart, kSmallButton);
    built.rangeEndButton = MakeButton(scene, "RangeEndButton", bar,
                                      TopCentre(kMixRowTop, {kSideWidth, kSliderHeight}, kSideOffset),
                                      InterfaceText::RangeEnd, kSmallButton);
}

void BuildSpeedRow(Scene& scene, GameObject& bar, const SpeedRange& speed, MixBar& built) {
    GameObject& caption = Element(scene, "SpeedCaption", bar,
                                  TopCentre(kSpeedRowTop, {kSideWidth, kSliderHeight}, -kSideOffset));
    Label(scene, "SpeedCaptionLabel", caption, InterfaceText::Speed, 26.0f, kMutedInk);
    built.speedSlider =
        MakeSlider(scene, "SpeedSlider", bar, TopCentre(kSpeedRowTop, {kSliderWidth, kSliderHeight}),
                   speed.min, speed.max, speed.initial);
}

void BuildPoseRow(Scene& scene, GameObject& bar, MixBar& built) {
    const float sideOffset = (kRowWidth - kPoseButtonSize.x) * 0.5f;
    built.leftPoseButton =
        MakeButton(scene, "LeftPoseButton", bar, TopCentre(kPoseRowTop, kPoseButtonSize, -sideOffset),
                   std::string(EnglishText(InterfaceText::LeftPose)), kPoseSideButton);
    built.rightPoseButton =
        MakeButton(scene, "RightPoseButton", bar, TopCentre(kPoseRowTop, kPoseButtonSize, sideOffset),
                   std::string(EnglishText(InterfaceText::RightPose)), kPoseSideButton);
    AddIcon(scene, *built.leftPoseButton, ui::IconShape::Pose, kPoseIconSize, kPoseLabelRoom);
    AddIcon(scene, *built.rightPoseButton, ui::IconShape::Pose, kPoseIconSize, kPoseLabelRoom);
    const float playTop = kPoseRowTop + (kPoseButtonSize.y - kPlaySize) * 0.5f;
    built.playButton =
        MakeButton(scene, "PlayButton", bar, TopCentre(playTop, {kPlaySize, kPlaySize}), "▶", kPlayStyle);
    built.stopButton =
        MakeButton(scene, "StopButton", bar, TopCentre(playTop, {kPlaySize, kPlaySize}), "■", kPlayStyle);
    built.stopButton->gameObject().SetActive(false);
}

}  // namespace

MixBar BuildMixBar(Scene& scene, GameObject& canvas, const SpeedRange& speed) {
    ui::Image& card = Panel(scene, "MixBar", canvas,
                            BottomCentre(-kOverhang, {1080.0f + 2.0f * kOverhang, kMixBarHeight + kOverhang}),
                            kSurface, 48.0f, true);
    StretchAcross(*card.rectTransform(), kOverhang);
    GameObject& bar =
        Element(scene, "MixBarRows", card.gameObject(), TopCentre(0.0f, {1080.0f, kMixBarHeight}));
    MixBar built;
    BuildMixRow(scene, bar, built);
    BuildSpeedRow(scene, bar, speed, built);
    BuildPoseRow(scene, bar, built);
    return built;
}

}  // namespace kelvaro
