#include "app/panels/side_docking.h"

namespace kelvaro {
namespace {

constexpr float kReferenceWidth = 1080.0f;
constexpr float kSideMargin = 24.0f;

// Pins the element to its parent's right edge, where it lies on the reference canvas.
void PinToRightEdge(ui::RectTransform& rect) {
    const float width = rect.sizeDelta.x;
    const float left = rect.anchorMin.x * kReferenceWidth + rect.anchoredPosition.x - rect.pivot.x * width;
    rect.anchorMin.x = rect.anchorMax.x = 1.0f;
    rect.pivot.x = 1.0f;
    rect.anchoredPosition.x = left + width - kReferenceWidth;
}

}  // namespace

SideDocking::SideDocking(const Rects& rects, float mixBarWidth) : rects_(rects), mixBarWidth_(mixBarWidth) {
    RequireRef(rects_.placementButton, "the docking needs the placement button");
    RequireRef(rects_.hubButton, "the docking needs the Hub button");
    RequireRef(rects_.faceButton, "the docking needs the face button");
    RequireRef(rects_.facePanel, "the docking needs the face panel");
    RequireRef(rects_.placementPanel, "the docking needs the placement panel");
    PinToRightEdge(*rects_.placementButton);
    PinToRightEdge(*rects_.hubButton);
    PinToRightEdge(*rects_.faceButton);
    PinToRightEdge(*rects_.facePanel);
    const ui::RectTransform& panel = *rects_.placementPanel;
    built_ = {panel.anchorMin, panel.pivot, panel.anchoredPosition};
}

void SideDocking::LayOut(glm::vec2 canvasUnits) {
    ui::RectTransform& panel = *rects_.placementPanel;
    const float besideMixBar = mixBarWidth_ + 2.0f * (panel.sizeDelta.x + kSideMargin);
    docked_ = canvasUnits.x >= besideMixBar;
    panel.anchorMin = panel.anchorMax = built_.anchor;
    panel.pivot = built_.pivot;
    panel.anchoredPosition = built_.position;
    if (docked_) {
        panel.anchorMin.x = panel.anchorMax.x = 0.0f;
        panel.pivot.x = 0.0f;
        panel.anchoredPosition.x = kSideMargin;
    }
}

}  // namespace kelvaro
