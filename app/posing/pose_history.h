// The pose editor's undo and redo: the poses before each finished change, at most kPoseHistorySteps deep
// (the oldest is dropped), and the poses undone, which a new change forgets.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "platform/humanoid/human_pose.h"

namespace kelvaro {

inline constexpr size_t kPoseHistorySteps = 50;

class PoseHistory {
public:
    // A change is about to be made to `before`.
    void Record(const HumanPose& before);
    // The pose to return to, given the pose now; none when there is nothing to undo.
    std::optional<HumanPose> Undo(const HumanPose& now);
    std::optional<HumanPose> Redo(const HumanPose& now);
    void Clear();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    std::deque<HumanPose> undo_;
    std::vector<HumanPose> redo_;
};

}  // namespace kelvaro
