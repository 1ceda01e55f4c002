// Between muscle space and a VRM Animation pose, over one avatar's skeleton.
//
// A muscle pose becomes a VRM Animation pose through the avatar: its bones are posed as the muscles say,
// and each bone's turn from the avatar's T-pose, its rest joints and the posed hips are taken into VRM 1.0
// model space (the avatar frame mirrored in x, whichever way the avatar itself faces). The other way,
// each bone of the avatar takes the turn of the same bone in the file (or, for a bone the file lacks, of
// its nearest ancestor that the file has), the hips move from their rest place as far as the file's
// hips moved from theirs, scaled by the ratio of the two hips heights, and the muscles are read back.
// So a pose made on one avatar gives another of other proportions the same bone directions; on the
// same avatar the muscles come back as they were.
#pragma once

#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/human_skeleton.h"
#include "platform/vrma/vrma_pose.h"

namespace kelvaro::vrma {

VrmaPose VrmaPoseFromHumanPose(const HumanSkeleton& skeleton, const HumanPose& pose);
HumanPose HumanPoseFromVrmaPose(const HumanSkeleton& skeleton, const VrmaPose& pose);

}  // namespace kelvaro::vrma
