/*
 * Scrolls without storing a position: Measure compares the laid-out content and view on the
 * screen, each input turns the result into a wanted offset in pixels, and ScrollTo clamps it,
 * shifts the content and updates the scrollbar. The link to the scrollbar runs both ways, with its
 * changes arriving through the listener added in Start.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/ui/vertical_layout.h"

namespace kelvaro::ui {

const RectTransform* ScrollRect::viewArea() const {
    return viewport ? viewport.Get() : gameObject().GetComponent<RectTransform>();
}

std::optional<ScrollRect::Extent> ScrollRect::Measure() const {
    const RectTransform* view = viewArea();
    if (!content || view == nullptr) return std::nullopt;
    const std::optional<RectFrame> viewFrame = view->frame();
    const std::optional<ScreenRect> contentRect = content->screenRect();
    if (!viewFrame || !contentRect) return std::nullopt;
    const ScreenRect viewRect = viewFrame->screenRect();
    const float viewHeight = viewRect.size().y;
    const float contentHeight = contentRect->size().y;
    // A view from 100 to 500 and content 1000 tall with its top at 650 give offset 150, scrollable
    // 600 and visible 0.4, which is position 1 - 150 / 600 = 0.75.
    return Extent{contentRect->max.y - viewRect.max.y, std::max(0.0f, contentHeight - viewHeight),
                  contentHeight > 0.0f ? std::min(1.0f, viewHeight / contentHeight) : 1.0f,
                  std::abs(viewFrame->scale.y)};
}

float ScrollRect::verticalNormalizedPosition() const {
    const std::optional<Extent> extent = Measure();
    // Content that fits has nothing to divide by and reports the top.
    if (!extent || extent->scrollable <= 0.0f) return 1.0f;
    return std::clamp(1.0f - extent->offset / extent->scrollable, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (const std::optional<Extent> extent = Measure()) {
        ScrollTo(*extent, (1.0f - std::clamp(position, 0.0f, 1.0f)) * extent->scrollable);
    }
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (const std::optional<Extent> extent = Measure()) ScrollTo(*extent, extent->offset + data.delta.y);
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    // The wheel turned towards the user (negative) brings later items into view: the content goes up.
    if (const std::optional<Extent> extent = Measure()) {
        ScrollTo(*extent, extent->offset - data.scrollDelta.y * scrollSensitivity * extent->unitPixels);
    }
}

void ScrollRect::ScrollTo(const Extent& extent, float offset) {
    // With scrollable at 0 this forces the offset to 0, so content that fits is brought back to
    // the view's top.
    offset = std::clamp(offset, 0.0f, extent.scrollable);
    if (offset != extent.offset) content->MoveByScreenPixels({0.0f, offset - extent.offset});
    if (!verticalScrollbar) return;
    verticalScrollbar->SetSize(extent.visible);
    // Notifying here would call back through the listener into SetVerticalNormalizedPosition and
    // scroll again.
    verticalScrollbar->SetValueWithoutNotify(extent.scrollable > 0.0f ? 1.0f - offset / extent.scrollable
                                                                      : 1.0f);
}

void ScrollRect::LateUpdate() {
    // The layout may come later in this pass: lay the content out now so the measure is this frame's.
    if (content) {
        if (auto* layout = content->gameObject().GetComponent<VerticalLayout>()) layout->Rebuild();
    }
    // Asking for the present offset leaves just the clamp at work: content that shrank while
    // scrolled to its end is pulled back into range, and the scrollbar is refreshed.
    if (const std::optional<Extent> extent = Measure()) ScrollTo(*extent, extent->offset);
}

void ScrollRect::Start() {
    if (verticalScrollbar) {
        verticalScrollbar->onValueChanged.AddPersistentListener(
            [this](float position) { SetVerticalNormalizedPosition(position); }, this);
    }
}

}  // namespace kelvaro::ui
