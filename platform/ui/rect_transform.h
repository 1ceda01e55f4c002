// The rectangle of an interface element, laid out inside its parent's rectangle.
//
// The layout rules are the familiar ones of anchored UI:
//   - anchorMin / anchorMax are fractions (0–1) of the parent's rectangle; equal anchors pin the element
//     to a point, different ones stretch it with the parent;
//   - the element's size is the anchors' span of the parent plus sizeDelta;
//   - pivot (0–1 of the element's own rectangle) is the point that sits at the anchor reference point
//     (the anchors' point at the pivot's fraction) moved by anchoredPosition;
//   - the object's Transform adds to this: its local position (x, y, in parent units) moves the element,
//     and its local scale (x, y) scales it about the pivot, children included.
// Rotation is not part of interface layout and is ignored. Nothing is cached: every query walks up to the
// canvas, so a change anywhere shows at once.
//
// Screen positions are pixels with the origin at the bottom-left corner, +Y up.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/component.h"
#include "platform/ui/screen_rect.h"

namespace kelvaro::ui {

// Where a laid-out rectangle lies: its lower-left corner on the screen, how many pixels one of its units
// covers on each axis, and its size in its own units.
struct RectFrame {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec2 size{0.0f};

    ScreenRect screenRect() const;
    glm::vec2 ToScreen(glm::vec2 unitsFromCorner) const { return origin + scale * unitsFromCorner; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Where it lies, or nothing when no canvas is above it.
    std::optional<RectFrame> frame() const;
    // The frame its anchors refer to: the parent's, or nothing when no canvas is above it.
    std::optional<RectFrame> parentFrame() const;
    std::optional<ScreenRect> screenRect() const;
    // Its size in its own units; zero when no canvas is above it.
    glm::vec2 size() const;
    // Where a screen point falls as fractions of its rectangle (0–1 inside), or nothing off-canvas.
    std::optional<glm::vec2> ScreenToNormalized(glm::vec2 screenPoint) const;
    // Moves it by a distance in screen pixels (through anchoredPosition).
    void MoveByScreenPixels(glm::vec2 pixels);
};

// The frame of any object of an interface tree: its RectTransform's, or the whole canvas for a canvas
// object without one; nothing for objects outside a canvas.
std::optional<RectFrame> FrameOf(const GameObject& object);

}  // namespace kelvaro::ui
