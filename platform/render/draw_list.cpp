/*
 * Sorts the surfaces in place with one comparison that falls through three keys: queue, distance,
 * then order of addition.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/material_parameters.h"

namespace kelvaro::render {

void SortDrawItems(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) {
            return IsTransparentQueue(a.queue) ? a.distance > b.distance : a.distance < b.distance;
        }
        // std::sort is not stable, so ties need this explicit key.
        return a.sequence < b.sequence;
    });
}

}  // namespace kelvaro::render
