/*
 * Steps one avatar's springs, either from its own stage callback or on behalf of the fast system.
 * The inFastSystem_ flag and the stage handle together keep the two from stepping the same springs
 * in one frame.
 */
#include "platform/vrm/vrm_spring_bone.h"

#include <utility>

#include "platform/engine/game_object.h"

namespace kelvaro::vrm {

VrmSpringBone::VrmSpringBone(SpringBoneRig rig) : rig_(std::move(rig)) {
    // Uses the member, because the parameter has already been moved from.
    state_.Prepare(rig_);
}

void VrmSpringBone::Reset() {
    WriteRestRotations(rig_);
    state_.resetPending = true;
}

void VrmSpringBone::OnEnable() {
    if (!inFastSystem_) stage_ = scene().AddStageCallback(FrameStage::PostAnimation, [this] { Simulate(); });
}

void VrmSpringBone::OnDisable() {
    stage_.Reset();
}

void VrmSpringBone::Simulate() {
    const SpringBoneJob job = MakeJob(scene().time().deltaTime);
    if (!job.Validate()) return;
    // The order matters: the job works on the state read here, and its results reach the joints
    // only in the last call.
    ReadWatched(rig_, state_);
    job.Run();
    WriteJointRotations(rig_, state_);
}

void VrmSpringBone::JoinFastSystem() {
    inFastSystem_ = true;
    stage_.Reset();
}

void VrmSpringBone::LeaveFastSystem() {
    inFastSystem_ = false;
    // A disabled component gets no callback here; OnEnable adds it later, as the flag is now
    // clear.
    if (isActiveAndEnabled())
        stage_ = scene().AddStageCallback(FrameStage::PostAnimation, [this] { Simulate(); });
}

}  // namespace kelvaro::vrm
