#include "platform/vrm/fast_spring_bone_system.h"

namespace kelvaro::vrm {

void FastSpringBoneSystem::Add(VrmSpringBone& springs) {
    // A second entry for the same springs would step their state twice per frame.
    if (springs.inFastSystem()) return;
    springs.JoinFastSystem();
    members_.emplace_back(&springs);
}

void FastSpringBoneSystem::OnEnable() {
    stage_ = scene().AddStageCallback(FrameStage::PostAnimation, [this] { Step(); });
}

void FastSpringBoneSystem::OnDisable() {
    stage_.Reset();
}

void FastSpringBoneSystem::OnDestroy() {
    for (const Ref<VrmSpringBone>& member : members_) {
        if (member) member->LeaveFastSystem();
    }
    members_.clear();
}

void FastSpringBoneSystem::Step() {
    std::erase_if(members_, [](const Ref<VrmSpringBone>& member) { return !member; });
    const float deltaTime = scene().time().deltaTime;

    jobs_.clear();
    chains_.clear();
    size_t joints = 0;
    for (const Ref<VrmSpringBone>& member : members_) {
        if (!member->isActiveAndEnabled()) continue;
        const SpringBoneJob job = member->MakeJob(deltaTime);
        if (!job.Validate()) continue;
        ReadWatched(member->rig_, member->state_);
        job.BeginFrame();
        for (size_t c = 0; c < member->rig_.chains.size(); ++c) chains_.emplace_back(jobs_.size(), c);
        joints += member->rig_.joints.size();
        jobs_.push_back(job);
    }

    auto runChain = [this](size_t i) { jobs_[chains_[i].first].RunChain(chains_[i].second); };
    if (joints >= minJointsForThreads && chains_.size() > 1) {
        pool_.ParallelFor(chains_.size(), runChain);
    } else {
        for (size_t i = 0; i < chains_.size(); ++i) runChain(i);
    }

    for (const SpringBoneJob& job : jobs_) {
        job.Finish();
        WriteJointRotations(*job.rig, *job.state);
    }
}

}  // namespace kelvaro::vrm
