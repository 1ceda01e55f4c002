// Notices that fade: each component sits on its element and drives that element's fade group (which it
// requires), through the scene's tweens.
//
// NoticeFlash::Play shows the element and fades it from `from` to `to` over `seconds` with flash easing of
// `flashes` strokes: kFlashOut is a notice that flashes and disappears (0.7 s, 1 → 0, five strokes),
// kFlashIn a highlight that flashes into view (0.6 s, 0.3 → 1, three strokes).
// FadeOutOnShow fades its element from full opacity to nothing over 5 s each time it is shown.
// Before a new fade, a tween moving the element is sent back to its start and played again, and the
// group's earlier fade stops, so the new one runs its whole length.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/easing.h"
#include "platform/ui/fade_group.h"

namespace kelvaro {

struct FlashFade {
    float from;
    float to;
    float seconds;
    int flashes;
};

inline constexpr FlashFade kFlashOut{1.0f, 0.0f, 0.7f, 5};
inline constexpr FlashFade kFlashIn{0.3f, 1.0f, 0.6f, 3};

class NoticeFlash : public Component {
public:
    explicit NoticeFlash(FlashFade fade) : fade_(fade) {}

    void Play();

protected:
    void Awake() override;

private:
    FlashFade fade_;
    ui::FadeGroup* group_ = nullptr;
};

class FadeOutOnShow : public Component {
public:
    static constexpr float kSeconds = 5.0f;

    explicit FadeOutOnShow(Ease ease = EaseType::Linear) : ease_(ease) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ease ease_;
    ui::FadeGroup* group_ = nullptr;
};

}  // namespace kelvaro
