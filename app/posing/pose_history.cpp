#include "app/posing/pose_history.h"

namespace kelvaro {

void PoseHistory::Record(const HumanPose& before) {
    undo_.push_back(before);
    if (undo_.size() > kPoseHistorySteps) undo_.pop_front();
    redo_.clear();
}

std::optional<HumanPose> PoseHistory::Undo(const HumanPose& now) {
    if (undo_.empty()) return std::nullopt;
    HumanPose before = undo_.back();
    undo_.pop_back();
    redo_.push_back(now);
    return before;
}

std::optional<HumanPose> PoseHistory::Redo(const HumanPose& now) {
    if (redo_.empty()) return std::nullopt;
    HumanPose after = redo_.back();
    redo_.pop_back();
    undo_.push_back(now);
    return after;
}

void PoseHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

}  // namespace kelvaro
