/*
 * Converts between muscle values, signed frame angles and frame rotations in both directions.
 * Reading undoes writing while angles stay within the hold limits.
 */
#include "platform/humanoid/muscle_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Half angles stay below this, so tan() stays finite (about 172° in full).
constexpr float kHalfAngleLimit = 1.5f;
// A frame rotation this close to half a turn has no defined swing-twist split; read it as that limit.
constexpr float kSmallestW = 1e-6f;

// 200° becomes −160°; 180° is held at about 172°.
float WrapAndHold(float angle) {
    float wrapped = std::remainder(angle, 2.0f * kPi);  // in [−π, π]
    if (wrapped == -kPi) wrapped = kPi;
    return std::clamp(wrapped, -2.0f * kHalfAngleLimit, 2.0f * kHalfAngleLimit);
}

}  // namespace

glm::quat SwingTwistRotation(const glm::vec3& angles) {
    const glm::vec3 t = glm::tan(angles * 0.5f);
    // This is the product swing (1, 0, t.y, t.z) times twist (1, t.x, 0, 0), normalised. For t =
    // (1, 1, 0) it gives (1, 1, 1, −1) / 2, w first.
    return glm::normalize(glm::quat(1.0f, t.x, t.y + t.x * t.z, t.z - t.x * t.y));
}

glm::vec3 SwingTwistAngles(const glm::quat& rotation) {
    // q and −q are the same rotation; without the flip the floor below would replace a negative w.
    glm::quat q = rotation.w < 0.0f ? -rotation : rotation;
    const float w = std::max(q.w, kSmallestW);
    const float x = q.x / w;
    const float y = q.y / w;
    const float z = q.z / w;
    const float tx = x;
    // Solves the two product equations for t.y and t.z: y = 1, z = −1, tx = 1 gives ty = 1, tz =
    // 0.
    const float ty = (y - tx * z) / (1.0f + tx * tx);
    const float tz = (z + tx * y) / (1.0f + tx * tx);
    return 2.0f * glm::atan(glm::vec3(tx, ty, tz));
}

glm::vec3 FrameAnglesFromMuscles(const MuscleFrame& frame, std::span<const float, kMuscleCount> muscles) {
    glm::vec3 angles{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        if (frame.muscle[axis] == kNoMuscle) continue;
        const float value = muscles[frame.muscle[axis]];
        // minRadians is negative: −0.5 with a minimum of −90° gives −45°.
        const float angle = value >= 0.0f ? value * frame.maxRadians[axis] : -value * frame.minRadians[axis];
        angles[axis] = WrapAndHold(frame.sign[axis] * angle);
    }
    return angles;
}

void StoreMusclesFromFrameAngles(const MuscleFrame& frame, const glm::vec3& angles,
                                 std::span<float, kMuscleCount> muscles) {
    for (int axis = 0; axis < 3; ++axis) {
        if (frame.muscle[axis] == kNoMuscle) continue;
        // The sign is ±1, so multiplying again undoes it; both limits must be non-zero for a
        // mapped axis.
        const float angle = frame.sign[axis] * angles[axis];
        muscles[frame.muscle[axis]] =
            angle >= 0.0f ? angle / frame.maxRadians[axis] : -angle / frame.minRadians[axis];
    }
}

}  // namespace kelvaro
