#include "app/stage/stage_view_shift.h"

#include <cmath>
#include <utility>

#include "app/stage/screen_axes.h"
#include "platform/engine/check.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

// Per second: e^(−12 × 0.25) leaves 5% of the way after a quarter of a second.
constexpr float kEasingRate = 12.0f;
constexpr float kArrived = 1e-4f;  // of the picture's size: a tenth of a pixel

}  // namespace

StageViewShift::StageViewShift(Dependencies dependencies) : d_(std::move(dependencies)) {
    RequireRef(d_.camera, "the view shift needs the camera");
    KELVARO_CHECK(d_.aspect, "the view shift needs the picture's aspect");
}

void StageViewShift::LateUpdate() {
    glm::vec2 wantedShift(0.0f);
    float wantedStepBack = 0.0f;
    if (!d_.panelsDocked || !d_.panelsDocked()) {
        for (const ShiftingPanel& panel : d_.panels) {
            if (!panel.isOpen()) continue;
            wantedShift += panel.shift;
            wantedStepBack += panel.stepBack;
        }
    }
    const float eased = 1.0f - std::exp(-kEasingRate * scene().time().deltaTime);
    shift_ += (wantedShift - shift_) * eased;
    stepBack_ += (wantedStepBack - stepBack_) * eased;
    // The easing never arrives by itself: the last, invisible stretch is jumped, so the view comes to rest.
    if (glm::length(wantedShift - shift_) < kArrived && std::abs(wantedStepBack - stepBack_) < kArrived) {
        shift_ = wantedShift;
        stepBack_ = wantedStepBack;
    }

    // The camera looks at the pivot from its local z; the picture's size there, once stepped back.
    const float cameraDistance = std::abs(d_.camera->transform().localPosition().z);
    const float back = stepBack_ * cameraDistance;
    const float height =
        2.0f * (cameraDistance + back) * std::tan(glm::radians(d_.camera->fieldOfView) * 0.5f);
    const float width = height * d_.aspect();
    // The camera moves against the stage, and back along the pivot's depth axis (towards its −z side).
    transform().SetLocalPosition({-shift_.x * width * kScreenRightAlongLocalX, -shift_.y * height, -back});
}

}  // namespace kelvaro
