/*
 * Collects the outermost canvases of a scene, lists the graphics under each, and walks both lists
 * from the back, so the first graphic that accepts the point is the topmost. Both lists are built
 * anew on each call, so a hit test follows the current scene.
 */
#include "platform/ui/ui_raycaster.h"

#include <algorithm>

#include "platform/ui/fade_group.h"
#include "platform/ui/rect_mask.h"

namespace kelvaro::ui {
namespace {

// Any canvas above counts, even a disabled one, so a canvas nested in a disabled canvas is left
// out too.
bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        if (at->GetComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        for (Canvas* canvas : scene.root(i).GetComponentsInChildren<Canvas>()) {
            if (canvas->enabled() && !HasCanvasAbove(canvas->gameObject())) canvases.push_back(canvas);
        }
    }
    // The sort must be stable: sort orders 1, 0, 1 become 0, then the two 1s still in scene order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas) {
    std::vector<Graphic*> graphics = canvas.gameObject().GetComponentsInChildren<Graphic>();
    // Graphics that are not raycast targets stay in the list, since they are still drawn; TakesHit
    // rejects them later.
    std::erase_if(graphics, [](const Graphic* g) { return !g->enabled(); });
    return graphics;
}

bool TakesHit(const Graphic& graphic, glm::vec2 screenPoint) {
    if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) return false;
    const RectTransform* rect = graphic.rectTransform();
    if (rect == nullptr) return false;
    const std::optional<ScreenRect> area = rect->screenRect();
    if (!area || !area->Contains(screenPoint)) return false;
    return InsideMasks(graphic.gameObject(), screenPoint) && GroupsAllowHits(graphic.gameObject());
}

Graphic* RaycastGraphics(const Scene& scene, glm::vec2 screenPoint) {
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder(scene);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = GraphicsInDrawOrder(**canvas);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if (TakesHit(**graphic, screenPoint)) return *graphic;
        }
    }
    return nullptr;
}

}  // namespace kelvaro::ui
