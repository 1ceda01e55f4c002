// One bone's muscle frame and the rotation rule between muscle values and the bone's local rotation.
//
//   angle per frame axis:   a = m · max (m ≥ 0) or m · (−min) (m < 0), times the axis sign;
//   frame rotation:         twist about X by a_x first, then one swing about an axis in the YZ plane,
//                           q = normalize(t_x, t_y + t_x·t_z, t_z − t_x·t_y, 1) with t = tan(a / 2);
//   local rotation:         preRotation ⊗ q ⊗ conj(postRotation), relative to the bone's transform parent.
// Axes without a muscle get angle 0, and reading a rotation back drops any turn about them.
// Angles are wrapped to (−180°, 180°] and held below ±172° so that overshooting values stay defined.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/humanoid/muscles.h"

namespace kelvaro {

inline constexpr int kNoMuscle = -1;

struct MuscleFrame {
    glm::quat preRotation{1.0f, 0.0f, 0.0f, 0.0f};   // the zero-pose frame, in the transform parent's space
    glm::quat postRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the muscle frame, in the bone's own space
    glm::vec3 sign{1.0f};
    glm::vec3 minRadians{0.0f};  // per frame axis; 0 where the axis has no muscle
    glm::vec3 maxRadians{0.0f};
    std::array<int, 3> muscle{kNoMuscle, kNoMuscle, kNoMuscle};  // Muscle_TYPE index per frame axis
};

// Frame rotation of signed axis angles (radians), and its inverse.
glm::quat SwingTwistRotation(const glm::vec3& angles);
glm::vec3 SwingTwistAngles(const glm::quat& rotation);

// Signed axis angles that the muscle values give this bone, wrapped and held as described above.
glm::vec3 FrameAnglesFromMuscles(const MuscleFrame& frame, std::span<const float, kMuscleCount> muscles);
// Writes this bone's muscle values for the signed axis angles (other muscles are left alone).
void StoreMusclesFromFrameAngles(const MuscleFrame& frame, const glm::vec3& angles,
                                 std::span<float, kMuscleCount> muscles);

inline glm::quat LocalRotationFromFrameAngles(const MuscleFrame& frame, const glm::vec3& angles) {
    return frame.preRotation * SwingTwistRotation(angles) * glm::conjugate(frame.postRotation);
}
inline glm::vec3 FrameAnglesFromLocalRotation(const MuscleFrame& frame, const glm::quat& localRotation) {
    return SwingTwistAngles(glm::conjugate(frame.preRotation) * localRotation * frame.postRotation);
}

}  // namespace kelvaro
