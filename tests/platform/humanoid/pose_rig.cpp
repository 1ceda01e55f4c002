/*
 * Runs the pose jobs over one skeleton built from a description. Write turns a pose into bone
 * locals, Read turns bone locals back into a pose, and Place puts locals through the tests' own
 * matrix placement, so joint positions are not taken from the jobs. Both jobs use the rig's single
 * scratch object, which is why Write and Read are not const.
 */
#include "tests/platform/humanoid/pose_rig.h"

#include <gtest/gtest.h>

#include "platform/humanoid/read_pose_job.h"
#include "platform/humanoid/write_pose_job.h"

namespace kelvaro::testing {

PoseRig::PoseRig(AvatarDescription description) : description_(std::move(description)) {
    // A failed build marks the test as failed but does not stop it; skeleton_ then stays
    // default-constructed.
    auto built = BuildHumanSkeleton(description_);
    if (!built) ADD_FAILURE() << built.error().message;
    if (built) skeleton_ = built.value();
}

BoneLocals PoseRig::Write(const HumanPose& pose) {
    BoneLocals locals = RestLocals();
    WritePoseJob job;
    job.skeleton = &skeleton_;
    job.pose = &pose;
    job.scratch = &scratch_;
    job.localRotations = locals.rotations;
    job.hipsLocalPosition = &locals.hipsPosition;
    EXPECT_TRUE(job.Run());
    return locals;
}

HumanPose PoseRig::Read(const BoneLocals& locals) {
    HumanPose pose;
    ReadPoseJob job;
    job.skeleton = &skeleton_;
    job.localRotations = locals.rotations;
    job.hipsLocalPosition = &locals.hipsPosition;
    job.scratch = &scratch_;
    job.pose = &pose;
    EXPECT_TRUE(job.Run());
    return pose;
}

BoneLocals PoseRig::RestLocals() const {
    BoneLocals locals;
    for (int b = 0; b < kHumanBoneCount; ++b) {
        const int node = description_.humanBones[b];
        locals.rotations[b] = node == kNoNode ? glm::quat(1, 0, 0, 0) : description_.nodes[node].rotation;
    }
    // The hips are looked up without a kNoNode check, so every description given to a rig needs a
    // hips bone.
    locals.hipsPosition =
        description_.nodes[description_.humanBones[BoneIndex(HumanBodyBones::Hips)]].position;
    return locals;
}

std::vector<NodeWorld> PoseRig::Place(const BoneLocals& locals) const {
    return PlaceNodes(description_, locals.rotations, locals.hipsPosition);
}

HumanPose RestPose(PoseRig& rig) {
    return rig.Read(rig.RestLocals());
}

}  // namespace kelvaro::testing
