// One step of spring-bone simulation over a rig (spring_bone_rig.h), as a job: the caller reads the
// pose into the state (ReadWatched), runs the job, and writes the results back (WriteJointRotations).
// The job itself touches no scene object and allocates nothing, so chains can run on worker threads.
//
// Per joint, parents first: the joint sits where its parent puts it, turned by its rest rotation; its
// tail moves by inertia (its last movement × (1 − drag)), towards the rest direction (stiffness) and
// along gravity, keeps the bone's length, is pushed out of the collider spheres and capsules (from the
// nearest point of a capsule's axis), and the joint turns to point at it. Stiffness and gravity scale with
// the time step; inertia does not, as in VRM 0.x. Time is simulated in steps of exactly 1/60 s, as many as a
// frame's time comes to (rounded, the remainder carried to the next frame): with one step length a still
// avatar's hair settles where stiffness, gravity and the colliders balance, where steps of changing length
// (a window's uneven frames) would shift that balance a little on every frame and keep the hair moving for
// ever.
// While a chain's anchor and centre stand exactly still, a tail whose step would be tinier than rounding
// shivers stays put and loses its speed, so a still avatar settles exactly (a moving one sways freely). After
// a reset the next step puts every tail back at rest instead of moving it.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/vrm/spring_bone_rig.h"

namespace kelvaro::vrm {

// Where an object is in the world: position, rotation and per-axis scale, composed like transforms.
struct Placement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::vec3 TransformPoint(const glm::vec3& local) const { return position + rotation * (scale * local); }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const {
        return (glm::conjugate(rotation) * (world - position)) / scale;
    }
};

struct SpringBoneState {
    std::vector<glm::vec3> currentTails;  // per joint, in its group's centre space
    std::vector<glm::vec3> previousTails;
    std::vector<Placement> watched;          // this frame's placement of each watched object
    std::vector<Placement> lastWatched;      // the placements of the step before
    std::vector<glm::vec3> colliderCenters;  // this frame's colliders, in the world
    std::vector<glm::vec3> colliderTails;    // capsules' far ends (spheres: their centres)
    std::vector<float> colliderRadii;
    std::vector<Placement> jointWorld;      // scratch: each joint after this step
    std::vector<glm::quat> localRotations;  // the result: each joint's new local rotation
    float unsteppedSeconds = 0.0f;          // frame time not yet simulated (negative: simulated ahead)
    int steps = 0;                          // this frame's steps
    bool resetPending = true;

    // Sizes the state for the rig; the first step then starts every tail at rest.
    void Prepare(const SpringBoneRig& rig);
};

struct SpringBoneJob {
    const SpringBoneRig* rig = nullptr;
    SpringBoneState* state = nullptr;
    float deltaTime = 0.0f;

    bool Validate() const;
    // Places this frame's colliders and counts its steps; run once before the chains.
    void BeginFrame() const;
    // Steps one chain; chains may run in parallel once the colliders are placed.
    void RunChain(size_t chain) const;
    // After every chain: a pending reset is done.
    void Finish() const;
    // BeginFrame, every chain, Finish.
    void Run() const;

private:
    // One step; `reset` puts every tail back at rest instead.
    void StepChain(size_t chain, bool reset) const;
};

// Main thread: reads the placements of the rig's watched objects into the state.
void ReadWatched(const SpringBoneRig& rig, SpringBoneState& state);
// Main thread: writes the joints' new local rotations to their objects.
void WriteJointRotations(const SpringBoneRig& rig, const SpringBoneState& state);
// Main thread: puts every joint back at its rest rotation.
void WriteRestRotations(const SpringBoneRig& rig);

}  // namespace kelvaro::vrm
