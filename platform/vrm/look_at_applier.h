// What a gaze component hands its yaw and pitch to: an eye-bone applier (turns the eye bones) or a
// blend-shape applier (sets the look-up/down/left/right expressions), depending on the avatar file.
#pragma once

#include "platform/engine/component.h"

namespace kelvaro::vrm {

class LookAtApplier : public Component {
public:
    // Gaze angles in degrees, in the head's frame: yaw > 0 towards the avatar's right, pitch > 0 up.
    virtual void ApplyLookAt(float yawDegrees, float pitchDegrees) = 0;
};

}  // namespace kelvaro::vrm
