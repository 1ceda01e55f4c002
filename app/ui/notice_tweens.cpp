#include "app/ui/notice_tweens.h"

#include "platform/engine/check.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

ui::FadeGroup* RequireGroup(const GameObject& element) {
    auto* group = element.GetComponent<ui::FadeGroup>();
    KELVARO_CHECK(group != nullptr, "a fading element has a fade group");
    return group;
}

// A new fade starts afresh: the element's own movement restarts, the group's last fade stops.
void PrepareFade(GameObject& element, ui::FadeGroup& group, float startAlpha) {
    TweenRunner& tweens = element.scene().tweens();
    if (tweens.IsTweening(element)) tweens.Restart(element);
    tweens.Kill(group);
    group.alpha = startAlpha;
}

}  // namespace

void NoticeFlash::Awake() {
    group_ = RequireGroup(gameObject());
}

void NoticeFlash::Play() {
    gameObject().SetActive(true);
    PrepareFade(gameObject(), *group_, fade_.from);
    group_->FadeTo(fade_.to, fade_.seconds, Ease::Flash(fade_.flashes));
}

void FadeOutOnShow::Awake() {
    group_ = RequireGroup(gameObject());
}

void FadeOutOnShow::OnEnable() {
    PrepareFade(gameObject(), *group_, 1.0f);
    group_->FadeTo(0.0f, kSeconds, ease_);
}

}  // namespace kelvaro
