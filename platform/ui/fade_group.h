// A fade group: opacity, interactivity and hit-taking for an element and everything below it.
//
// Groups multiply down the tree: an element's opacity is the product of the alphas of the enabled
// groups on its object and its ancestors, and it is interactable (or takes hits) only when every one of
// them allows it. An element whose groups fade it out completely (opacity 0) takes no hits either, so
// a faded-out notice never swallows a tap meant for what lies below it; a graphic that is invisible by
// its own colour still takes hits (an invisible blocker stays possible).
//
// FadeTo fades alpha through the scene's tween runner; the group is the tween's target, so the runner's
// IsTweening / Restart / Kill act on its fades, and a destroyed group's fade just stops.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/easing.h"
#include "platform/engine/tween.h"

namespace kelvaro {
class GameObject;
}

namespace kelvaro::ui {

class FadeGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;  // false: the pointer passes through the element and its children

    Tween FadeTo(float targetAlpha, float duration, Ease ease = EaseType::Linear);
};

// The product of the group alphas on the object and its ancestors (1 without groups).
float GroupAlpha(const GameObject& object);
bool GroupsAllowInteraction(const GameObject& object);
// Every group lets hits through to this element, and together they do not fade it out completely.
bool GroupsAllowHits(const GameObject& object);

}  // namespace kelvaro::ui
