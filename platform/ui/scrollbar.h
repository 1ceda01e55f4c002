// A vertical scrollbar: a position from 0 (bottom) to 1 (top) and a handle whose length is `size`
// (the visible fraction of what it scrolls).
//
// SetValue notifies onValueChanged when the position changes; SetValueWithoutNotify does not. Dragging
// the handle moves it with the pointer; pressing the track beside the handle jumps the handle there.
// The handle travels over its parent's rectangle (the scrollbar's own without a handle) and is laid out
// through its anchors.
#pragma once

#include "platform/ui/event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace kelvaro::ui {

class Scrollbar : public Selectable {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);

    void UpdateVisuals();

    bool ReceivesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnControlEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    const RectTransform* track() const;
    // Moves the handle so that its centre sits at this height on the track, less the grab offset.
    void MoveHandleTo(float trackFraction);

    float value_ = 0.0f;
    // Until a scroll list measures its content, the handle fills the track: nothing to scroll yet.
    float size_ = 1.0f;
    float grabOffset_ = 0.0f;  // pointer minus handle centre when pressed, as a fraction of the track
};

}  // namespace kelvaro::ui
