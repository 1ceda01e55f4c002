/*
 * Keeps a position and a handle length, and turns pointer heights on the track into positions. A
 * new value is clamped and laid out before listeners hear of it. OnPointerDown must come before
 * OnDrag, because it records where the handle was gripped and the drag keeps that spot under the
 * pointer.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace kelvaro::ui {

void Scrollbar::Set(float value, bool notify) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    // The handle's lower edge travels over what its length leaves free: value 0.5 with size 0.2
    // puts it at 0.4 and the top at 0.6.
    const float bottom = value_ * (1.0f - size_);
    handleRect->anchorMin = {0.0f, bottom};
    handleRect->anchorMax = {1.0f, bottom + size_};
}

const RectTransform* Scrollbar::track() const {
    const GameObject* parent = handleRect ? handleRect->gameObject().parent() : nullptr;
    const RectTransform* area = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    return area != nullptr ? area : gameObject().GetComponent<RectTransform>();
}

void Scrollbar::MoveHandleTo(float trackFraction) {
    if (size_ >= 1.0f) return;  // everything is visible: nothing to scroll
    const float centre = trackFraction - grabOffset_;
    // Inverts that layout: centre 0.5 with size 0.2 gives 0.4 / 0.8 = 0.5. Results beyond either
    // end are clamped in Set.
    SetValue((centre - size_ * 0.5f) / (1.0f - size_));
}

void Scrollbar::OnPointerDown(const PointerEventData& data) {
    const RectTransform* area = track();
    if (!IsInteractable() || area == nullptr) return;
    const std::optional<glm::vec2> at = area->ScreenToNormalized(data.position);
    if (!at) return;
    const float bottom = value_ * (1.0f - size_);
    const bool onHandle = at->y >= bottom && at->y <= bottom + size_;
    // Zero after a press on the bare track, so the handle stays centred on the pointer in the drag
    // that follows.
    grabOffset_ = onHandle ? at->y - (bottom + size_ * 0.5f) : 0.0f;
    if (!onHandle) MoveHandleTo(at->y);
}

void Scrollbar::OnDrag(const PointerEventData& data) {
    const RectTransform* area = track();
    if (!IsInteractable() || area == nullptr) return;
    if (const std::optional<glm::vec2> at = area->ScreenToNormalized(data.position)) MoveHandleTo(at->y);
}

}  // namespace kelvaro::ui
