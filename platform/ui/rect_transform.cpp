/*
 * Computes rectangles by recursion: an element asks for its parent's frame, up to the object
 * carrying a Canvas, and each level is then placed inside the one above. The same frames turn
 * screen points into fractions and pixel distances into anchoredPosition. An ancestor with neither
 * a RectTransform nor a Canvas breaks the chain, and the queries below it yield nothing, or zero
 * for the size.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace kelvaro::ui {
namespace {

RectFrame CanvasFrame(const Canvas& canvas) {
    return {glm::vec2(0.0f), glm::vec2(canvas.scaleFactor), canvas.size()};
}

RectFrame PlaceInParent(const RectFrame& parent, const RectTransform& rect) {
    const glm::vec3 localPosition = rect.transform().localPosition();
    const glm::vec3 localScale = rect.transform().localScale();
    const glm::vec2 anchorPoint = glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot);
    const glm::vec2 pivotInParent =
        parent.size * anchorPoint + rect.anchoredPosition + glm::vec2(localPosition.x, localPosition.y);

    RectFrame placed;
    placed.scale = parent.scale * glm::vec2(localScale.x, localScale.y);
    placed.size = parent.size * (rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
    // Stepping back from the pivot with the element's own scale keeps the pivot still when
    // localScale changes. In a parent at origin 0, 200 wide at scale 2, an element with default
    // anchors and pivot has its pivot at 100 units, 200 pixels, and its corner at 200 - 2 * 50 =
    // 100.
    placed.origin = parent.ToScreen(pivotInParent) - placed.scale * (rect.pivot * placed.size);
    return placed;
}

}  // namespace

ScreenRect RectFrame::screenRect() const {
    const glm::vec2 a = origin;
    const glm::vec2 b = ToScreen(size);
    return {glm::min(a, b), glm::max(a, b)};  // a negative scale mirrors the rectangle
}

std::optional<RectFrame> FrameOf(const GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->frame();
    if (const auto* canvas = object.GetComponent<Canvas>()) return CanvasFrame(*canvas);
    return std::nullopt;
}

std::optional<RectFrame> RectTransform::parentFrame() const {
    const GameObject* parent = gameObject().parent();
    if (parent == nullptr) return std::nullopt;
    return FrameOf(*parent);
}

std::optional<RectFrame> RectTransform::frame() const {
    // A Canvas on the same object overrides the anchors and ends the recursion.
    if (const auto* canvas = gameObject().GetComponent<Canvas>()) return CanvasFrame(*canvas);
    const std::optional<RectFrame> parent = parentFrame();
    if (!parent) return std::nullopt;
    return PlaceInParent(*parent, *this);
}

std::optional<ScreenRect> RectTransform::screenRect() const {
    const std::optional<RectFrame> placed = frame();
    if (!placed) return std::nullopt;
    return placed->screenRect();
}

glm::vec2 RectTransform::size() const {
    const std::optional<RectFrame> placed = frame();
    return placed ? placed->size : glm::vec2(0.0f);
}

std::optional<glm::vec2> RectTransform::ScreenToNormalized(glm::vec2 screenPoint) const {
    const std::optional<RectFrame> placed = frame();
    if (!placed) return std::nullopt;
    // The sign of the scale is kept, so a mirrored element still measures from its own corner.
    const glm::vec2 extent = placed->scale * placed->size;
    if (extent.x == 0.0f || extent.y == 0.0f) return std::nullopt;
    return (screenPoint - placed->origin) / extent;
}

void RectTransform::MoveByScreenPixels(glm::vec2 pixels) {
    const std::optional<RectFrame> parent = parentFrame();
    if (!parent || parent->scale.x == 0.0f || parent->scale.y == 0.0f) return;
    // anchoredPosition counts parent units: 10 pixels under a parent scale of 2 add 5.
    anchoredPosition += pixels / parent->scale;
}

}  // namespace kelvaro::ui
