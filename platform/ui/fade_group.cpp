/*
 * Opacity and permissions are worked out on each query by walking from the object to the root.
 * Nothing is cached, so a changed group takes effect at the next query, and a disabled group
 * counts as absent.
 */
#include "platform/ui/fade_group.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro::ui {
namespace {

// Calls visit with each enabled group on the object and its ancestors, nearest first.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (size_t i = 0; i < at->componentCount(); ++i) {
            auto* group = dynamic_cast<const FadeGroup*>(&at->component(i));
            if (group != nullptr && group->IsAlive() && group->enabled()) visit(*group);
        }
    }
}

}  // namespace

Tween FadeGroup::FadeTo(float targetAlpha, float duration, Ease ease) {
    return scene().tweens().TweenFloat(
        *this, [this] { return alpha; }, [this](float value) { alpha = value; }, targetAlpha, duration, ease);
}

// Nested groups with alphas 0.5 and 0.4 give 0.2.
float GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const FadeGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const FadeGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

bool GroupsAllowHits(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const FadeGroup& group) { allowed = allowed && group.blocksRaycasts; });
    return allowed && GroupAlpha(object) > 0.0f;
}

}  // namespace kelvaro::ui
