// The left and right pose buttons hide themselves once the user has left them alone for a while, and the
// licence buttons come back in their stead.
//
//   - Idle time runs up with the frame time while the component is active; once it reaches kIdleLimit
//     (6 s) the buttons count as idle. Only HideIfIdle clears that again.
//   - ScheduleHide (a slot chosen, the pose buttons shown) resets the idle time and calls HideIfIdle once,
//     kIdleLimit seconds later; ResetIdleTime (a pose button or the mix slider used) only resets it.
//   - HideIfIdle does nothing unless the buttons count as idle; then it hides both, clears the idle state
//     and shows the licence buttons again (showLicenseButtons). It schedules nothing itself.
// While keepShown answers true (the pose menu is open, which only its side buttons close) the hide is
// skipped: the buttons stay until the next ScheduleHide.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class PoseButtonAutoHide : public Component {
public:
    static constexpr float kIdleLimit = 6.0f;

    struct Controls {
        Ref<GameObject> leftPoseButton;
        Ref<GameObject> rightPoseButton;
        std::function<void()> showLicenseButtons;
        std::function<bool()> keepShown = {};  // empty: never
    };

    explicit PoseButtonAutoHide(Controls controls);

    void ScheduleHide();
    void ResetIdleTime() { idleTime_ = 0.0f; }
    void HideIfIdle();

    float idleTime() const { return idleTime_; }
    bool isIdle() const { return idle_; }

protected:
    void Update() override;

private:
    Controls controls_;
    float idleTime_ = 0.0f;
    bool idle_ = false;
};

}  // namespace kelvaro
