#include "app/scenario/control_reach.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_raycaster.h"

namespace kelvaro {
namespace {

GameObject* FindInSubtree(GameObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (size_t i = 0; i < object.childCount(); ++i) {
        if (GameObject* found = FindInSubtree(object.child(i), name)) return found;
    }
    return nullptr;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

GameObject* FindObjectNamed(const Scene& scene, std::string_view name) {
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        if (GameObject* found = FindInSubtree(scene.root(i), name)) return found;
    }
    return nullptr;
}

FoundControl FindControl(const Scene& scene, std::string_view name) {
    FoundControl found;
    found.object = FindObjectNamed(scene, name);
    if (found.object == nullptr) {
        found.problem = "there is no control named " + Quoted(name);
        return found;
    }
    auto* control = found.object->GetComponent<ui::Selectable>();
    if (control == nullptr) {
        found.problem = Quoted(name) + " is not a control that can be operated";
    } else if (!found.object->activeInHierarchy()) {
        found.problem = Quoted(name) + " is hidden";
    } else if (!control->isActiveAndEnabled() || !control->IsInteractable()) {
        found.problem = Quoted(name) + " is not interactable";
    } else {
        found.control = control;
    }
    return found;
}

void ScrollIntoView(const GameObject& object) {
    ui::ScrollRect* list = nullptr;
    for (GameObject* up = object.parent(); up != nullptr && list == nullptr; up = up->parent()) {
        list = up->GetComponent<ui::ScrollRect>();
    }
    const auto* rect = object.GetComponent<ui::RectTransform>();
    if (list == nullptr || rect == nullptr || !list->content) return;
    const ui::RectTransform* view =
        list->viewport ? list->viewport.Get() : list->gameObject().GetComponent<ui::RectTransform>();
    if (view == nullptr) return;
    const auto item = rect->screenRect();
    const auto viewRect = view->screenRect();
    const auto contentRect = list->content->screenRect();
    if (!item || !viewRect || !contentRect) return;
    const float scrollable = contentRect->size().y - viewRect->size().y;
    if (scrollable <= 0.0f) return;
    // How far the content's top lies above the view's top, and how far it must to show the item.
    float offset = contentRect->max.y - viewRect->max.y;
    if (item->min.y < viewRect->min.y) offset += viewRect->min.y - item->min.y;
    if (item->max.y > viewRect->max.y) offset -= item->max.y - viewRect->max.y;
    list->SetVerticalNormalizedPosition(1.0f - offset / scrollable);
}

std::optional<glm::vec2> ScreenCentre(const GameObject& object) {
    const auto* rect = object.GetComponent<ui::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    const auto area = rect->screenRect();
    if (!area) return std::nullopt;
    return area->center();
}

std::string WhyNotTouchedAt(const Scene& scene, const GameObject& object, glm::vec2 point,
                            glm::ivec2 screen) {
    const std::string name = Quoted(object.name());
    if (!(point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(screen.x) &&
          point.y < static_cast<float>(screen.y))) {
        return name + " lies outside the screen";
    }
    const ui::Graphic* top = ui::RaycastGraphics(scene, point);
    if (top == nullptr) return name + " cannot be touched: nothing of it takes a touch there";
    const GameObject& hit = top->gameObject();
    if (&hit == &object || hit.IsDescendantOf(object)) return {};
    return name + " is covered by " + Quoted(hit.name());
}

}  // namespace kelvaro
