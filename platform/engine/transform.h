// Placement of a GameObject: local position, rotation and scale relative to its parent, and the
// world placement derived from them.
//
// Space: right-handed, +Y up, metres (glTF's). Euler angles are degrees applied Z first, then X, then Y
// (roll, pitch, yaw), and are reported in 0–360. The world matrix is cached and recomputed when this
// transform or one of its ancestors changes.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kelvaro {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // The parent's transform, or nullptr at the top of the scene.
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    // Product of the scales up the chain; exact only without skew.
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);
    void SetEulerAngles(const glm::vec3& worldDegrees);

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::mat4 LocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;

    // The local axes in world space: +X, +Y and +Z.
    glm::vec3 right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }

    void Translate(const glm::vec3& offset, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::Self);
    // Turns about a world axis through a world point, moving and rotating (an orbit).
    void RotateAround(const glm::vec3& worldPoint, const glm::vec3& worldAxis, float degrees);
    // Turns so that forward() points at the target, with up() as near to worldUp as possible.
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // Called by the hierarchy when this transform's world placement may have changed.
    void MarkWorldDirty() const;

private:
    glm::mat4 ParentMatrix() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
};

// Rotation from Euler angles in degrees, Z applied first, then X, then Y.
glm::quat EulerToQuat(const glm::vec3& degrees);
// The inverse of EulerToQuat, each angle in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& rotation);

}  // namespace kelvaro
