#include "app/ui/pose_button_auto_hide.h"

#include <utility>

#include "platform/engine/check.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

// The idle time and the scheduled hide count the same frames in different sums: rounding must not make the
// hide due at exactly the limit find the buttons a hair short of idle.
constexpr float kRounding = 1e-4f;

}  // namespace

PoseButtonAutoHide::PoseButtonAutoHide(Controls controls) : controls_(std::move(controls)) {
    RequireRef(controls_.leftPoseButton, "the left pose button");
    RequireRef(controls_.rightPoseButton, "the right pose button");
    KELVARO_CHECK(static_cast<bool>(controls_.showLicenseButtons), "the licence buttons' show call");
}

void PoseButtonAutoHide::ScheduleHide() {
    idleTime_ = 0.0f;
    Invoke("HideIfIdle", kIdleLimit, [this] { HideIfIdle(); });
}

void PoseButtonAutoHide::HideIfIdle() {
    if (!idle_) return;
    if (controls_.keepShown && controls_.keepShown()) return;
    controls_.leftPoseButton->SetActive(false);
    controls_.rightPoseButton->SetActive(false);
    idle_ = false;
    controls_.showLicenseButtons();
}

void PoseButtonAutoHide::Update() {
    idleTime_ += scene().time().deltaTime;
    if (idleTime_ + kRounding >= kIdleLimit) idle_ = true;
}

}  // namespace kelvaro
