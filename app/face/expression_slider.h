// The nineteen fixed sliders of the expression panel, in the panel's order, and what each drives: the
// thirteen face channels (face_channel.h), the blush visibility and its three signed placements, and the
// two gaze offsets. It says nothing about how a slider looks (app/panels/face_panel.h builds them).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "app/face/face_channel.h"
#include "platform/engine/enum_values.h"

namespace kelvaro {

enum class ExpressionSlider {
    A,
    I,
    U,
    E,
    O,
    Blink,
    BlinkLeft,
    BlinkRight,
    Angry,
    Fun,
    Joy,
    Sorrow,
    Surprised,
    Cheeks,
    CheeksMoveX,
    CheeksMoveY,
    CheeksScale,
    EyeMoveX,
    EyeMoveY,
};

inline constexpr size_t kExpressionSliderCount = 19;

constexpr size_t Index(ExpressionSlider slider) {
    return static_cast<size_t>(slider);
}

inline constexpr auto kExpressionSliders = AllValues<ExpressionSlider, kExpressionSliderCount>();
static_assert(static_cast<size_t>(ExpressionSlider::EyeMoveY) + 1 == kExpressionSliderCount,
              "the count follows the last value");

// The face channel a slider writes, for the first thirteen.
constexpr std::optional<FaceChannel> FaceChannelOf(ExpressionSlider slider) {
    if (Index(slider) >= kFaceChannelCount) return std::nullopt;
    return static_cast<FaceChannel>(Index(slider));
}

// The slider of a face channel: the panel lists the channels in their own order.
constexpr ExpressionSlider SliderOf(FaceChannel channel) {
    return static_cast<ExpressionSlider>(Index(channel));
}

// Moving these writes the eye-close or the smiling-eyes shape, so the slot's automatic blink goes off.
constexpr bool SwitchesAutoBlinkOff(ExpressionSlider slider) {
    return slider == ExpressionSlider::Blink || slider == ExpressionSlider::BlinkLeft ||
           slider == ExpressionSlider::BlinkRight || slider == ExpressionSlider::Joy;
}

// The signed blush placements; the blush visibility shows and hides their rows.
constexpr bool IsBlushPlacement(ExpressionSlider slider) {
    return slider == ExpressionSlider::CheeksMoveX || slider == ExpressionSlider::CheeksMoveY ||
           slider == ExpressionSlider::CheeksScale;
}

// The gaze offsets; the gaze switch shows and hides their rows.
constexpr bool IsGazeOffset(ExpressionSlider slider) {
    return slider == ExpressionSlider::EyeMoveX || slider == ExpressionSlider::EyeMoveY;
}

// The member names the sliders' controls are named after ("BlendSlider_Joy").
inline constexpr std::array<std::string_view, kExpressionSliderCount> kExpressionSliderNames{
    "A",
    "I",
    "U",
    "E",
    "O",
    "Blink",
    "Blink_L",
    "Blink_R",
    "Angry",
    "Fun",
    "Joy",
    "Sorrow",
    "Surprised",
    "Cheeks",
    "Cheeks_MoveX",
    "Cheeks_MoveY",
    "Cheeks_Scale",
    "Eye_MoveX",
    "Eye_MoveY",
};

constexpr std::string_view NameOf(ExpressionSlider slider) {
    return kExpressionSliderNames[Index(slider)];
}

}  // namespace kelvaro
