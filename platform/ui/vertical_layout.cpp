/*
 * Walks the active children once, pinning each to the top edge at a running offset, then sizes its
 * own rectangle from the final offset.
 */
#include "platform/ui/vertical_layout.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro::ui {

void VerticalLayout::Rebuild() {
    float top = paddingTop;  // distance from this rectangle's top to the next item's top
    bool any = false;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject& child = gameObject().child(i);
        auto* item = child.GetComponent<RectTransform>();
        if (item == nullptr || !child.activeSelf()) continue;
        if (any) top += spacing;
        any = true;
        const float height = item->sizeDelta.y * child.transform().localScale().y;
        item->anchorMin.y = 1.0f;
        item->anchorMax.y = 1.0f;
        // With top 10, height 20 and pivot 0.5 this gives -20, so the item covers 10 to 30 below
        // the top.
        item->anchoredPosition.y = -top - (1.0f - item->pivot.y) * height;
        top += height;
    }
    if (!fitHeight) return;
    auto* own = gameObject().GetComponent<RectTransform>();
    if (own == nullptr) return;
    const std::optional<RectFrame> parent = own->parentFrame();
    const float span = parent ? parent->size.y * (own->anchorMax.y - own->anchorMin.y) : 0.0f;
    // Anchors stretched over a 300-unit parent already give 300, so a 400-unit stack needs
    // sizeDelta 100.
    own->sizeDelta.y = top + paddingBottom - span;
}

}  // namespace kelvaro::ui
