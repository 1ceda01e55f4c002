/*
 * Passes each change of value through Set, which conforms it, lays out the fill and handle, and
 * then notifies, so listeners find both already updated. FollowPointer goes the other way, turning
 * a screen point into a fraction along the axis and that fraction into a value.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace kelvaro::ui {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Setting the same value again fits it to the new bound and moves the visuals even if it is
    // unchanged, since its fraction of the range may differ.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

float Slider::Conform(float value) const {
    // The bounds may be reversed, and std::clamp requires low not to exceed high.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float conformed = Conform(value);
    const bool changed = conformed != value_;
    value_ = conformed;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (minValue_ == maxValue_) return 0.0f;
    // Reversed bounds work too: 7.5 between minimum 10 and maximum 0 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * fraction);
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    // Measured from the left or bottom edge: a normalized value of 0.3 running right to left gives
    // 0.7, and the fill spans 0.7 to 1.
    const float fraction = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    const int a = axis();
    if (fillRect) {
        fillRect->anchorMin = glm::vec2(0.0f);
        fillRect->anchorMax = glm::vec2(1.0f);
        if (reversed()) {
            fillRect->anchorMin[a] = fraction;
        } else {
            fillRect->anchorMax[a] = fraction;
        }
    }
    if (handleRect) {
        handleRect->anchorMin = glm::vec2(0.0f);
        handleRect->anchorMax = glm::vec2(1.0f);
        // Equal anchors pin the handle to a point along the axis, while it still stretches across
        // the other one.
        handleRect->anchorMin[a] = fraction;
        handleRect->anchorMax[a] = fraction;
    }
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
    if (!IsInteractable()) return;
    const GameObject* handleArea = handleRect ? handleRect->gameObject().parent() : nullptr;
    const RectTransform* area = handleArea != nullptr ? handleArea->GetComponent<RectTransform>() : nullptr;
    if (area == nullptr) area = gameObject().GetComponent<RectTransform>();
    if (area == nullptr) return;
    const std::optional<glm::vec2> at = area->ScreenToNormalized(screenPoint);
    if (!at) return;
    const float fraction = std::clamp((*at)[axis()], 0.0f, 1.0f);
    // Undoes the mirroring of UpdateVisuals, so the handle lands under the pointer.
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

}  // namespace kelvaro::ui
