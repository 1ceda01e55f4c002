// The eye-bone applier: turns the left and right eye bones for a gaze yaw and pitch, each within its
// limit. Four curve mappers give the limits: horizontal outer (an eye turning away from the nose),
// horizontal inner (towards the nose), vertical down and vertical up.
//
// Each eye's local rotation becomes its rest rotation followed by the turn, so the applier owns the
// eyes' rotations while a gaze component drives it. A VRM 1.0 eye (CaptureVrm1RestFrames) turns in the
// avatar root's frame, whatever its rest rotation.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/vrm/curve_mapper.h"
#include "platform/vrm/look_at_applier.h"

namespace kelvaro::vrm {

class VrmLookAtBoneApplier : public LookAtApplier {
public:
    Ref<GameObject> leftEye;
    Ref<GameObject> rightEye;
    CurveMapper horizontalOuter;
    CurveMapper horizontalInner;
    CurveMapper verticalDown;
    CurveMapper verticalUp;

    // Remembers the eyes' current local rotations as their rest rotations.
    void CaptureRestRotations();
    // The same, and each eye's rest rotation below the avatar root of a VRM 1.0 avatar.
    void CaptureVrm1RestFrames(const Transform& root);
    void ApplyLookAt(float yawDegrees, float pitchDegrees) override;

private:
    glm::quat leftRest_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat rightRest_{1.0f, 0.0f, 0.0f, 0.0f};
    // The turn of an eye is seen through its frame: rest * conj(frame) * turn * frame.
    glm::quat leftFrame_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat rightFrame_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace kelvaro::vrm
