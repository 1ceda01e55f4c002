#include "platform/ui/ui_raycaster.h"

#include <vector>

#include "platform/ui/fade_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_registry.h"

namespace kelvaro::ui {

bool TakesHit(const Graphic& graphic, glm::vec2 screenPoint) {
    if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) return false;
    const RectTransform* rect = graphic.rectTransform();
    if (rect == nullptr) return false;
    const std::optional<ScreenRect> area = rect->screenRect();
    if (!area || !area->Contains(screenPoint)) return false;
    return InsideMasks(graphic.gameObject(), screenPoint) && GroupsAllowHits(graphic.gameObject());
}

Graphic* RaycastGraphics(const Scene& scene, glm::vec2 screenPoint) {
    const UiRegistry* registry = UiRegistry::Find(scene);
    if (registry == nullptr) return nullptr;
    const std::vector<CanvasLayer>& layers = registry->InDrawOrder();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (auto graphic = layer->graphics.rbegin(); graphic != layer->graphics.rend(); ++graphic) {
            if (TakesHit(**graphic, screenPoint)) return *graphic;
        }
    }
    return nullptr;
}

}  // namespace kelvaro::ui
