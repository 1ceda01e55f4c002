// The spring bones of one avatar (hair, skirt, ribbons from the VRM secondary animation), on its root.
//
// While enabled it simulates them every frame after animation (the PostAnimation stage), so the
// springs follow this frame's pose; a FastSpringBoneSystem can take that work over (then the system
// steps it, batched with other avatars).
//
// Reset puts every spring back at rest at once and makes the next step start from rest in the pose of
// that frame; call it whenever a pose is applied abruptly, so hair does not fly after a pose change.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/scene.h"
#include "platform/vrm/spring_bone_job.h"
#include "platform/vrm/spring_bone_rig.h"

namespace kelvaro::vrm {

class FastSpringBoneSystem;

class VrmSpringBone : public Component {
public:
    explicit VrmSpringBone(SpringBoneRig rig);

    const SpringBoneRig& rig() const { return rig_; }
    void Reset();
    bool inFastSystem() const { return inFastSystem_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class FastSpringBoneSystem;

    void Simulate();
    // The fast system's side: stop or start stepping by ourselves.
    void JoinFastSystem();
    void LeaveFastSystem();
    SpringBoneJob MakeJob(float deltaTime) { return SpringBoneJob{&rig_, &state_, deltaTime}; }

    SpringBoneRig rig_;
    SpringBoneState state_;
    StageHandle stage_;
    bool inFastSystem_ = false;
};

}  // namespace kelvaro::vrm
