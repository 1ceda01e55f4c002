#include "platform/engine/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/game_object.h"

namespace kelvaro {
namespace {

// Maps -90 to 270 and 725 to 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 can round up to 360 itself.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. For (0, 90, 90), +X turns to +Y by the roll and the yaw
    // leaves it there; the opposite order would give -Z.
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; m[column][row] in GLM.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value slightly past 1, where asin gives NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Both arguments of each atan2 carry a factor cos x, which cancels until x comes within about
    // a quarter degree of 90 and they vanish. As asin stays within 90 degrees, a pitch of 120
    // comes back as the equal rotation (60, 180, 180).
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: roll folds into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p != nullptr ? &p->transform() : nullptr;
}

void Transform::MarkWorldDirty() const {
    // A clean transform has clean ancestors, so a dirty one already has a dirty subtree.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (size_t i = 0; i < owner_.childCount(); ++i) owner_.child(i).transform().MarkWorldDirty();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Keeps repeated small turns from drifting away from unit length.
    localRotation_ = glm::normalize(rotation);
    MarkWorldDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

// A point is scaled, then rotated, then moved: with scale 2 and position (1, 0, 0), the point (1,
// 0, 0) lands on (3, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::ParentMatrix() const {
    const Transform* p = parent();
    return p != nullptr ? p->localToWorldMatrix() : glm::mat4(1.0f);
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // ParentMatrix brings the ancestors up to date first, which keeps the rule MarkWorldDirty
        // relies on.
        world_ = ParentMatrix() * LocalMatrix();
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    // Built from quaternions because the world matrix also carries scale.
    return p != nullptr ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    // Under a parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0, 0).
    SetLocalPosition(glm::vec3(glm::inverse(ParentMatrix()) * glm::vec4(worldPosition, 1.0f)));
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* p = parent();
    // Undoes the parent's turn: a world yaw of 120 under a parent yaw of 90 is stored as 30.
    SetLocalRotation(p != nullptr ? glm::inverse(p->rotation()) * worldRotation : worldRotation);
}

void Transform::SetEulerAngles(const glm::vec3& worldDegrees) {
    SetRotation(EulerToQuat(worldDegrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    // Scale and position are left out, so the vector keeps its length.
    return rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

void Transform::Translate(const glm::vec3& offset, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axis, on the left about a world
        // axis.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& worldPoint, const glm::vec3& worldAxis, float degrees) {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis));
    // About the origin and +Y, 90 degrees takes (1, 0, 0) to (0, 0, -1).
    SetPosition(worldPoint + turn * (position() - worldPoint));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 toTarget = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::dot(toTarget, toTarget) < 1e-12f) return;
    const glm::vec3 z = glm::normalize(toTarget);
    glm::vec3 x = glm::cross(worldUp, z);
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(glm::vec3(0, 0, 1), z);  // looking straight up or down
    x = glm::normalize(x);
    // Already unit length, since z and x are perpendicular unit vectors.
    const glm::vec3 y = glm::cross(z, x);
    // The columns are where the local axes end up, so the third one makes forward() face the
    // target.
    SetRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace kelvaro
