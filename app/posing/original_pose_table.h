// The table of original poses: 100 slots (the menu reaches 0–59; the rest are kept and stored all the
// same), each 95 muscle values, a body position and a body rotation, held as doubles.
//
// Its stored form is one JSON object without white space whose members are, in this order,
// "musleValues" (100 arrays of 95 numbers), "x_bodyPositons", "y_bodyPositons", "z_bodyPositons",
// "x_bodyRotations", "y_bodyRotations", "z_bodyRotations", "w_bodyRotations" (100 numbers each), every
// number written by FormatStoredNumber. Reading takes the members by name and refuses a text of any other
// shape (missing members, other lengths, values that are not numbers) with the reason.
//
// A slot is empty when its 95 muscle values are all exactly 0; an empty slot stands for the default pose.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/result.h"
#include "platform/humanoid/human_pose.h"

namespace kelvaro {

inline constexpr size_t kOriginalPoseSlotCount = 100;

struct StoredPose {
    std::array<double, kMuscleCount> muscles{};
    std::array<double, 3> bodyPosition{};
    std::array<double, 4> bodyRotation{};  // x, y, z, w
};

class OriginalPoseTable {
public:
    // Every slot empty.
    OriginalPoseTable() = default;

    static Result<OriginalPoseTable, std::string> FromJson(std::string_view text);
    std::string ToJson() const;

    const StoredPose& slot(size_t index) const { return slots_.at(index); }
    bool IsEmpty(size_t index) const;
    // The slot's pose narrowed to floats, or the default pose for an empty slot.
    HumanPose PoseOf(size_t index) const;
    void Store(size_t index, const HumanPose& pose);

private:
    std::array<StoredPose, kOriginalPoseSlotCount> slots_{};
};

// Standing with the arms lowered a little, legs and forearms stretched and fingers half curled; body
// position (0, 1, 0), identity rotation.
HumanPose DefaultOriginalPose();

}  // namespace kelvaro
