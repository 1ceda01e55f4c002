/*
 * Climbs from an object to the root and stops at the first enabled mask that excludes the screen
 * point.
 */
#include "platform/ui/rect_mask.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro::ui {

bool InsideMasks(const GameObject& object, glm::vec2 screenPoint) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        const auto* mask = at->GetComponent<RectMask>();
        if (mask == nullptr || !mask->enabled()) continue;
        const std::optional<RectFrame> frame = FrameOf(*at);
        // A mask that has no frame counts as excluding the point.
        if (!frame || !frame->screenRect().Contains(screenPoint)) return false;
    }
    return true;
}

}  // namespace kelvaro::ui
