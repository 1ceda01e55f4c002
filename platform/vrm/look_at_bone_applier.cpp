#include "platform/vrm/look_at_bone_applier.h"

namespace kelvaro::vrm {
namespace {

// The turn of an eye that looks yawDegrees to the right and pitchDegrees up, in a frame that faces −Z
// with +Y up (a VRM 0.x bone at rest).
glm::quat EyeTurn(float yawDegrees, float pitchDegrees) {
    // Facing −Z, turning right is a negative turn about +Y, looking up a positive turn about +X.
    const glm::quat yaw = glm::angleAxis(glm::radians(-yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat pitch = glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    return yaw * pitch;
}

}  // namespace

void VrmLookAtBoneApplier::CaptureRestRotations() {
    if (leftEye) leftRest_ = leftEye->transform().localRotation();
    if (rightEye) rightRest_ = rightEye->transform().localRotation();
}

void VrmLookAtBoneApplier::CaptureVrm1RestFrames(const Transform& root) {
    CaptureRestRotations();
    auto frame = [&](const Ref<GameObject>& eye) {
        return glm::normalize(glm::conjugate(root.rotation()) * eye->transform().rotation());
    };
    if (leftEye) leftFrame_ = frame(leftEye);
    if (rightEye) rightFrame_ = frame(rightEye);
}

void VrmLookAtBoneApplier::ApplyLookAt(float yawDegrees, float pitchDegrees) {
    // Looking right turns the right eye away from the nose (outer) and the left eye towards it (inner).
    const float leftYaw =
        yawDegrees >= 0.0f ? horizontalInner.Map(yawDegrees) : -horizontalOuter.Map(-yawDegrees);
    const float rightYaw =
        yawDegrees >= 0.0f ? horizontalOuter.Map(yawDegrees) : -horizontalInner.Map(-yawDegrees);
    const float pitch =
        pitchDegrees >= 0.0f ? verticalUp.Map(pitchDegrees) : -verticalDown.Map(-pitchDegrees);
    // VRM 0.x eyes have no frame: their turn stays exactly as it is.
    auto seen = [](const glm::quat& frame, const glm::quat& turn) {
        return frame == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                   ? turn
                   : glm::normalize(glm::conjugate(frame) * turn * frame);
    };
    if (leftEye) leftEye->transform().SetLocalRotation(leftRest_ * seen(leftFrame_, EyeTurn(leftYaw, pitch)));
    if (rightEye)
        rightEye->transform().SetLocalRotation(rightRest_ * seen(rightFrame_, EyeTurn(rightYaw, pitch)));
}

}  // namespace kelvaro::vrm
