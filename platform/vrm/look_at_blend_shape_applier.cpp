/*
 * Splits each signed gaze angle into two opposite expressions and sets all four on every call, so
 * a side the gaze has left returns to zero.
 */
#include "platform/vrm/look_at_blend_shape_applier.h"

#include <algorithm>

namespace kelvaro::vrm {

void VrmLookAtBlendShapeApplier::ApplyLookAt(float yawDegrees, float pitchDegrees) {
    if (!proxy) return;
    auto weight = [](const CurveMapper& mapper, float degrees) {
        // A mapper whose outputMaximum is 10 would give 5 at half its range; the weight stops at
        // 1.
        return std::min(mapper.Map(degrees), 1.0f);
    };
    // With the default mapper, a yaw of -45 sets "lookleft" to 0.5 and "lookright" to 0.
    proxy->SetValue("lookleft", yawDegrees < 0.0f ? weight(horizontal, -yawDegrees) : 0.0f);
    proxy->SetValue("lookright", yawDegrees > 0.0f ? weight(horizontal, yawDegrees) : 0.0f);
    proxy->SetValue("lookdown", pitchDegrees < 0.0f ? weight(verticalDown, -pitchDegrees) : 0.0f);
    proxy->SetValue("lookup", pitchDegrees > 0.0f ? weight(verticalUp, pitchDegrees) : 0.0f);
}

}  // namespace kelvaro::vrm
