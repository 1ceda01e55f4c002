#include "app/ui/overlapping_panel_closer.h"

#include <optional>
#include <utility>

#include "platform/ui/rect_transform.h"

namespace kelvaro {
namespace {

// Rectangles that only touch, or meet by less than a pixel, leave room for both.
constexpr float kTouching = 1.0f;

bool Overlap(const GameObject& a, const GameObject& b) {
    const std::optional<ui::RectFrame> first = ui::FrameOf(a);
    const std::optional<ui::RectFrame> second = ui::FrameOf(b);
    if (!first || !second) return false;
    const ui::ScreenRect x = first->screenRect();
    const ui::ScreenRect y = second->screenRect();
    const glm::vec2 shared = glm::min(x.max, y.max) - glm::max(x.min, y.min);
    return shared.x > kTouching && shared.y > kTouching;
}

}  // namespace

OverlappingPanelCloser::OverlappingPanelCloser(std::vector<Panel> panels) {
    for (Panel& panel : panels) {
        RequireRef(panel.panel, "a panel");
        RequireRef(panel.button, "the panel's button");
        const bool open = panel.panel->activeSelf();
        panels_.push_back({std::move(panel), open});
    }
}

void OverlappingPanelCloser::LateUpdate() {
    for (Watched& opened : panels_) {
        const bool open = opened.panel.panel->activeSelf();
        const bool justOpened = open && !opened.wasOpen;
        opened.wasOpen = open;
        if (!justOpened) continue;
        for (Watched& other : panels_) {
            if (&other == &opened || !other.panel.panel->activeSelf()) continue;
            if (!Overlap(*opened.panel.panel, *other.panel.panel)) continue;
            other.panel.button->onClick.Invoke();
            other.wasOpen = other.panel.panel->activeSelf();
        }
    }
}

}  // namespace kelvaro
