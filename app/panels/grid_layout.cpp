#include "app/panels/grid_layout.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro {

void GridLayout::Rebuild() {
    const int perRow = std::max(columns, 1);
    int placed = 0;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject& child = gameObject().child(i);
        auto* cell = child.GetComponent<ui::RectTransform>();
        if (cell == nullptr || !child.activeSelf()) continue;
        const int row = placed / perRow;
        const int column = placed % perRow;
        cell->anchorMin = cell->anchorMax = cell->pivot = {0.0f, 1.0f};
        cell->sizeDelta = cellSize;
        cell->anchoredPosition = {static_cast<float>(column) * (cellSize.x + spacing.x),
                                  -paddingTop - static_cast<float>(row) * (cellSize.y + spacing.y)};
        ++placed;
    }
    auto* own = gameObject().GetComponent<ui::RectTransform>();
    if (own == nullptr) return;
    const int rows = (placed + perRow - 1) / perRow;
    const float height = paddingTop + paddingBottom + static_cast<float>(rows) * cellSize.y +
                         static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
    const std::optional<ui::RectFrame> parent = own->parentFrame();
    const float span = parent ? parent->size.y * (own->anchorMax.y - own->anchorMin.y) : 0.0f;
    own->sizeDelta.y = height - span;
}

}  // namespace kelvaro
