// A slider: a value between a minimum and a maximum, set by code or by dragging.
//
// The value is always kept in range (and rounded with wholeNumbers). Setting it with SetValue notifies
// onValueChanged when it actually changes; SetValueWithoutNotify does not. Changing the range or
// wholeNumbers re-clamps the value, which notifies like SetValue.
//
// Pressing or dragging the slider moves the value to the pointer, measured along `direction` over the
// area the handle travels (the handle's parent; the slider's own rectangle without a handle). The fill
// and the handle are laid out from the value through their anchors, so the renderer only draws rects.
#pragma once

#include "platform/ui/event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace kelvaro::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool wholeNumbers);

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range: 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    bool ReceivesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override { FollowPointer(data.position); }
    void OnDrag(const PointerEventData& data) override { FollowPointer(data.position); }

protected:
    void OnControlEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Conform(float value) const;
    void FollowPointer(glm::vec2 screenPoint);
    int axis() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace kelvaro::ui
