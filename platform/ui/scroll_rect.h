// A vertical scroll list: a content rectangle taller than its viewport, moved up and down by dragging
// it, by the mouse wheel or by its scrollbar.
//
// The position is 1 with the content's top at the viewport's top and 0 with its bottom at the viewport's
// bottom (1 when the content fits). Dragging moves the content with the pointer; each wheel notch moves
// it scrollSensitivity units of the viewport, up when the wheel turns towards the user, as desktop lists
// do; neither goes beyond either end. The scrollbar follows the content, and moving the scrollbar
// scrolls the content. Give the viewport a
// RectMask so that items out of view are neither drawn nor tapped. The content's height is its own
// (a VerticalLayout on it sizes it to its items; the list has it laid out before measuring).
#pragma once

#include "platform/ui/pointer_target.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace kelvaro::ui {

class ScrollRect : public PointerTarget {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll list's own rectangle
    Ref<Scrollbar> verticalScrollbar;
    float scrollSensitivity = 100.0f;  // viewport units the content moves per wheel notch

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    bool ReceivesDrag() const override { return true; }
    void OnDrag(const PointerEventData& data) override;
    bool ReceivesScroll() const override { return true; }
    void OnScroll(const PointerEventData& data) override;

protected:
    void Start() override;
    // Keeps the content in range and the scrollbar in step after the content changed size.
    void LateUpdate() override;

private:
    struct Extent {
        float offset;      // pixels the content's top lies above the viewport's top
        float scrollable;  // pixels the content is taller than the viewport
        float visible;     // viewport height / content height, at most 1
        float unitPixels;  // pixels one viewport unit covers vertically
    };
    std::optional<Extent> Measure() const;
    const RectTransform* viewArea() const;
    // Moves the content so that its top lies `offset` pixels above the viewport's top, within range.
    void ScrollTo(const Extent& extent, float offset);
};

}  // namespace kelvaro::ui
