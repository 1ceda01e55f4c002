#include "platform/vrm/spring_bone_job.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/vrm/from_to_rotation.h"

namespace kelvaro::vrm {
namespace {

// The simulated step, and the most steps one frame is simulated in (a longer stall is partly skipped).
constexpr float kStep = 1.0f / 60.0f;
constexpr int kMostSteps = 8;
// A tail whose step would move it less than this share of its bone's length comes to rest.
constexpr float kRestingStep = 3e-5f;

bool Unmoved(const SpringBoneState& state, int watched) {
    const Placement& now = state.watched[static_cast<size_t>(watched)];
    const Placement& before = state.lastWatched[static_cast<size_t>(watched)];
    return now.position == before.position && now.rotation == before.rotation && now.scale == before.scale;
}

// Takes the largest axis so that a sphere stays a sphere under uneven scale, and the absolute
// value because mirrored axes are negative: (1, -3, 2) gives 3.
float LargestScale(const glm::vec3& scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Placement ReadPlacement(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.lossyScale()};
}

// The point of segment a–b nearest to p (a itself when the segment has no length).
glm::vec3 NearestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 axis = b - a;
    const float lengthSquared = glm::dot(axis, axis);
    if (lengthSquared <= 0.0f) return a;
    return a + axis * std::clamp(glm::dot(p - a, axis) / lengthSquared, 0.0f, 1.0f);
}

}  // namespace

void SpringBoneState::Prepare(const SpringBoneRig& rig) {
    currentTails.assign(rig.joints.size(), glm::vec3(0.0f));
    previousTails.assign(rig.joints.size(), glm::vec3(0.0f));
    watched.assign(rig.watched.size(), Placement{});
    lastWatched.assign(rig.watched.size(), Placement{});
    colliderCenters.assign(rig.colliders.size(), glm::vec3(0.0f));
    colliderTails.assign(rig.colliders.size(), glm::vec3(0.0f));
    colliderRadii.assign(rig.colliders.size(), 0.0f);
    jointWorld.assign(rig.joints.size(), Placement{});
    localRotations.assign(rig.joints.size(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    resetPending = true;
}

bool SpringBoneJob::Validate() const {
    if (rig == nullptr || state == nullptr) return false;
    const size_t joints = rig->joints.size();
    return state->currentTails.size() == joints && state->previousTails.size() == joints &&
           state->jointWorld.size() == joints && state->localRotations.size() == joints &&
           state->watched.size() == rig->watched.size() && state->lastWatched.size() == rig->watched.size() &&
           state->colliderCenters.size() == rig->colliders.size() &&
           state->colliderTails.size() == rig->colliders.size() &&
           state->colliderRadii.size() == rig->colliders.size();
}

void SpringBoneJob::BeginFrame() const {
    const float seconds = state->unsteppedSeconds + deltaTime;
    // Rounded, so frames near 1/60 s long take one step each even when their lengths scatter.
    const int steps = static_cast<int>(std::floor(seconds / kStep + 0.5f));
    state->steps = std::clamp(steps, state->resetPending ? 1 : 0, kMostSteps);
    state->unsteppedSeconds = steps > kMostSteps ? 0.0f : seconds - static_cast<float>(state->steps) * kStep;
    for (size_t c = 0; c < rig->colliders.size(); ++c) {
        const SpringCollider& collider = rig->colliders[c];
        const Placement& object = state->watched[static_cast<size_t>(collider.object)];
        state->colliderCenters[c] = object.TransformPoint(collider.offset);
        state->colliderTails[c] =
            collider.capsule ? object.TransformPoint(collider.tail) : state->colliderCenters[c];
        state->colliderRadii[c] = collider.radius * LargestScale(object.scale);
    }
}

void SpringBoneJob::RunChain(size_t chainIndex) const {
    // Long frames take several steps: one large step overshoots, and a tail caught between stiffness and a
    // collider then flips from side to side on every frame.
    for (int step = 0; step < state->steps; ++step) StepChain(chainIndex, state->resetPending && step == 0);
}

void SpringBoneJob::StepChain(size_t chainIndex, bool reset) const {
    const SpringChain& chain = rig->chains[chainIndex];
    const SpringGroup& chainGroup = rig->groups[static_cast<size_t>(chain.group)];
    const Placement center =
        chainGroup.center >= 0 ? state->watched[static_cast<size_t>(chainGroup.center)] : Placement{};
    const Placement& anchor = state->watched[static_cast<size_t>(chain.anchor)];
    const bool still =
        Unmoved(*state, chain.anchor) && (chainGroup.center < 0 || Unmoved(*state, chainGroup.center));

    for (size_t j = chain.firstJoint; j < chain.firstJoint + chain.jointCount; ++j) {
        const SpringJoint& joint = rig->joints[j];
        const SpringGroup& group = rig->groups[static_cast<size_t>(joint.group)];
        const Placement& parent =
            joint.parent >= 0 ? state->jointWorld[static_cast<size_t>(joint.parent)] : anchor;
        const glm::vec3 position = parent.TransformPoint(joint.localPosition);
        const glm::quat restRotation = parent.rotation * joint.restLocalRotation;
        const glm::vec3 scale = parent.scale * joint.localScale;
        const glm::vec3 restOffset = restRotation * (scale * joint.tail);
        const float length = glm::length(restOffset);

        glm::quat rotation = restRotation;
        if (length > 1e-6f) {
            const glm::vec3 restDirection = restOffset / length;
            glm::vec3 next = position + restOffset;
            if (!reset) {
                const glm::vec3 current = center.TransformPoint(state->currentTails[j]);
                const glm::vec3 previous = center.TransformPoint(state->previousTails[j]);
                next = current + (current - previous) * (1.0f - group.dragForce) +
                       restDirection * (group.stiffness * kStep) +
                       group.gravityDir * (group.gravityPower * kStep);
                auto keepLength = [&](const glm::vec3& point) {
                    const glm::vec3 along = point - position;
                    const float l = glm::length(along);
                    return l > 1e-6f ? position + along * (length / l) : position + restOffset;
                };
                next = keepLength(next);
                const float hitRadius = group.hitRadius * LargestScale(scale);
                for (const int colliderGroup : group.colliderGroups) {
                    for (const int c : rig->colliderGroups[static_cast<size_t>(colliderGroup)].colliders) {
                        const size_t s = static_cast<size_t>(c);
                        const float reach = hitRadius + state->colliderRadii[s];
                        const glm::vec3 nearest =
                            NearestOnSegment(state->colliderCenters[s], state->colliderTails[s], next);
                        const glm::vec3 away = next - nearest;
                        const float distance = glm::length(away);
                        if (distance > reach || distance <= 1e-6f) continue;
                        next = keepLength(nearest + away * (reach / distance));
                    }
                }
                if (still && glm::length(next - current) < kRestingStep * length) {
                    // Come to rest: the tail stays exactly where it is, so a still avatar draws the same
                    // picture frame after frame instead of shivering by rounding errors.
                    next = current;
                    state->previousTails[j] = state->currentTails[j];
                } else {
                    state->previousTails[j] = state->currentTails[j];
                    state->currentTails[j] = center.InverseTransformPoint(next);
                }
            } else {
                state->previousTails[j] = center.InverseTransformPoint(next);
                state->currentTails[j] = state->previousTails[j];
            }
            rotation =
                glm::normalize(FromToRotation(restDirection, glm::normalize(next - position)) * restRotation);
        }
        state->jointWorld[j] = {position, rotation, scale};
        state->localRotations[j] = glm::normalize(glm::conjugate(parent.rotation) * rotation);
    }
}

void SpringBoneJob::Finish() const {
    state->lastWatched = state->watched;
    state->resetPending = false;
}

void SpringBoneJob::Run() const {
    BeginFrame();
    for (size_t c = 0; c < rig->chains.size(); ++c) RunChain(c);
    Finish();
}

void ReadWatched(const SpringBoneRig& rig, SpringBoneState& state) {
    for (size_t i = 0; i < rig.watched.size(); ++i) {
        // An object that is gone keeps its last placement in the state.
        if (const GameObject* object = rig.watched[i].Get())
            state.watched[i] = ReadPlacement(object->transform());
    }
}

void WriteJointRotations(const SpringBoneRig& rig, const SpringBoneState& state) {
    for (size_t j = 0; j < rig.joints.size(); ++j) {
        if (GameObject* object = rig.jointObjects[j].Get())
            object->transform().SetLocalRotation(state.localRotations[j]);
    }
}

// Restores the pose from the rig alone; the tails in a state are not touched.
void WriteRestRotations(const SpringBoneRig& rig) {
    for (size_t j = 0; j < rig.joints.size(); ++j) {
        if (GameObject* object = rig.jointObjects[j].Get()) {
            object->transform().SetLocalRotation(rig.joints[j].restLocalRotation);
        }
    }
}

}  // namespace kelvaro::vrm
