// What the pose editor's three sliders drive for each bone sphere: for every humanoid bone, its sphere's
// name ("<bone name>BoneSphere") and, per slider (down-up, left-right, twist), the pose channel it shows
// and sets, or none (the slider is hidden). The hips' sliders drive the body rotation's x, y and z
// components as they are; every muscle channel is clamped to ±1.5.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/enum_values.h"
#include "platform/humanoid/human_bones.h"
#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/muscles.h"

namespace kelvaro {

enum class MuscleSlider { DownUp, LeftRight, Twist };
inline constexpr size_t kMuscleSliderCount = 3;
inline constexpr auto kMuscleSliders = AllValues<MuscleSlider, kMuscleSliderCount>();
static_assert(static_cast<size_t>(MuscleSlider::Twist) + 1 == kMuscleSliderCount,
              "the count follows the last value");

constexpr size_t Index(MuscleSlider slider) {
    return static_cast<size_t>(slider);
}

inline constexpr float kMuscleLimit = 1.5f;

// One pose value a slider can drive: a muscle, or a component (0 = x, 1 = y, 2 = z) of the body rotation.
struct PoseChannel {
    std::optional<Muscle_TYPE> muscle;
    int rotationComponent = -1;

    static PoseChannel Of(Muscle_TYPE m) { return {m, -1}; }
    static PoseChannel BodyRotation(int component) { return {std::nullopt, component}; }

    float Read(const HumanPose& pose) const;
    // A muscle takes the value clamped to ±kMuscleLimit; a rotation component takes it as it is.
    void Write(HumanPose& pose, float value) const;
    // The muscle's name, or "Rotation X" / "Rotation Y" / "Rotation Z".
    std::string_view Caption() const;
};

struct BoneSphereRow {
    HumanBodyBones bone;
    std::array<std::optional<PoseChannel>, kMuscleSliderCount> sliders;

    bool UsesAllSliders() const;
};

// "LeftUpperArmBoneSphere".
std::string BoneSphereName(HumanBodyBones bone);
// The row of this bone (every bone has one).
const BoneSphereRow& RowOf(HumanBodyBones bone);
// The row whose sphere has this name, or nullptr.
const BoneSphereRow* FindBoneSphereRow(std::string_view sphereName);

}  // namespace kelvaro
