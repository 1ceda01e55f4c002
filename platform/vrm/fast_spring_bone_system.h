// Simulates the spring bones of many avatars in one pass after animation (the PostAnimation stage):
// reads every member's pose, steps all their chains together, then writes the rotations back. Chains
// are spread over the job pool's workers once the members have at least minJointsForThreads joints between
// them; below that, threads cost more than they save and the pass runs on the main thread.
//
// Place one in the scene, given the pool (which must outlive it); avatars join with Add (the importer's
// "replace spring bones with the fast system"). A member whose avatar is destroyed drops out; when the system
// itself is destroyed, its members go back to simulating themselves.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/vrm/vrm_spring_bone.h"

namespace kelvaro::vrm {

class FastSpringBoneSystem : public Component {
public:
    explicit FastSpringBoneSystem(JobPool& pool) : pool_(pool) {}

    size_t minJointsForThreads = 1024;

    void Add(VrmSpringBone& springs);
    size_t memberCount() const { return members_.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Step();

    std::vector<Ref<VrmSpringBone>> members_;
    std::vector<SpringBoneJob> jobs_;                // this pass, one per stepping member
    std::vector<std::pair<size_t, size_t>> chains_;  // this pass: (job, chain)
    JobPool& pool_;
    StageHandle stage_;
};

}  // namespace kelvaro::vrm
