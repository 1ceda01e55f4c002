#include "platform/humanoid/human_skeleton.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/humanoid/body_measures.h"
#include "platform/humanoid/muscle_frame_rules.h"

namespace kelvaro {
namespace {

// Relative difference allowed between the three components of a node's scale.
constexpr float kScaleTolerance = 1e-4f;
// Shorter bones (in root units) have no direction to build a frame from.
constexpr float kShortestBone = 1e-5f;
// A frame's X axis closer than this (as a sine) to its reference axis leaves Y undefined.
constexpr float kLeastFrameSine = 1e-3f;

HumanoidError Fail(HumanoidErrorCode code, std::string message) {
    return {code, std::move(message)};
}

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool IsFinite(const glm::quat& q) {
    return IsFinite(glm::vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

std::string BoneLabel(int bone) {
    return std::string(HumanBoneName(BoneAt(bone)));
}

// Scale passes through unchanged, as a mirror alters only position and rotation.
BonePlacement Mirrored(const AvatarFrameMirror& mirror, const BonePlacement& placement) {
    return {mirror.Apply(placement.position), mirror.Apply(placement.rotation), placement.scale};
}

// The nodes' rest placements, checked, with their world (root-space) placements.
struct RestNodes {
    // Both lists are indexed like description.nodes; local is relative to the parent node.
    std::vector<BonePlacement> local;
    std::vector<BonePlacement> world;
};

HumanoidResult<void> ReadNodes(const AvatarDescription& description, RestNodes& nodes) {
    const auto count = description.nodes.size();
    nodes.local.resize(count);
    nodes.world.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const AvatarNode& node = description.nodes[i];
        if (node.parent < -1 || node.parent >= static_cast<int>(i)) {
            return Fail(HumanoidErrorCode::BadNodeTree,
                        "node \"" + node.name + "\" has a parent that is not an earlier node");
        }
        const float length = glm::length(node.rotation);
        const glm::vec3 scale = node.scale;
        const bool uniform = scale.x > 0.0f && std::abs(scale.y - scale.x) <= kScaleTolerance * scale.x &&
                             std::abs(scale.z - scale.x) <= kScaleTolerance * scale.x;
        if (!IsFinite(node.position) || !IsFinite(node.rotation) || !IsFinite(scale) || length < 0.5f ||
            !uniform) {
            return Fail(HumanoidErrorCode::BadNodePlacement,
                        "node \"" + node.name + "\" needs a finite placement with a uniform positive scale");
        }
        nodes.local[i] = {node.position, node.rotation / length, scale.x};
        nodes.world[i] = node.parent == -1 ? nodes.local[i] : nodes.world[node.parent] * nodes.local[i];
    }
    return {};
}

HumanoidResult<void> CheckBoneAssignment(const AvatarDescription& description, std::vector<int>& boneOfNode) {
    boneOfNode.assign(description.nodes.size(), kNoBone);
    for (int bone = 0; bone < kHumanBoneCount; ++bone) {
        const int node = description.humanBones[bone];
        if (node == kNoNode) {
            if (IsRequiredBone(BoneAt(bone))) {
                return Fail(HumanoidErrorCode::MissingBone, "the avatar has no " + BoneLabel(bone) + " bone");
            }
            continue;
        }
        if (node < 0 || node >= static_cast<int>(description.nodes.size())) {
            return Fail(HumanoidErrorCode::BadBoneAssignment,
                        BoneLabel(bone) + " names a node that does not exist");
        }
        if (boneOfNode[node] != kNoBone) {
            return Fail(HumanoidErrorCode::BadBoneAssignment,
                        BoneLabel(bone) + " and " + BoneLabel(boneOfNode[node]) + " share one node");
        }
        boneOfNode[node] = bone;
    }
    return {};
}

// The bone a present bone must hang below: its nominal parent, or the next one up where that is absent.
int ExpectedParentBone(const AvatarDescription& description, HumanBodyBones bone) {
    // For an avatar with neither UpperChest nor Chest, Neck tries both and settles on Spine. The
    // walk ends because the hips have no nominal parent.
    for (auto up = NominalParentBone(bone); up; up = NominalParentBone(*up)) {
        if (description.humanBones[BoneIndex(*up)] != kNoNode) return BoneIndex(*up);
    }
    return kNoBone;
}

// Climbs the actual node tree, passing over nodes that are not bones. It ends because ReadNodes
// has made sure parent indices only go down.
int NearestBoneAbove(const AvatarDescription& description, const std::vector<int>& boneOfNode, int node) {
    for (int up = description.nodes[node].parent; up != -1; up = description.nodes[up].parent) {
        if (boneOfNode[up] != kNoBone) return boneOfNode[up];
    }
    return kNoBone;
}

// Where the frame's X axis points, in the avatar frame, or nothing for a bone too short to tell.
std::optional<glm::vec3> FrameDirection(const HumanSkeleton& skeleton,
                                        const std::array<glm::vec3, kHumanBoneCount>& joints, int bone,
                                        const MuscleFrameRule& rule) {
    glm::vec3 direction = rule.fixedDirection;
    if (rule.aim != FrameAim::FixedDirection) {
        // With an aim bone, the direction runs from this joint to that one. Without one, the bone
        // carries on the line from its parent's joint to its own.
        const int from = skeleton.aimBone[bone] == kNoBone ? skeleton.parent[bone] : bone;
        int to = skeleton.aimBone[bone] == kNoBone ? bone : skeleton.aimBone[bone];
        direction = joints[to] - joints[from];
        // Exporters may stack torso joints (a spine on the hips): aim past them, further up the trunk.
        // Limbs get no such pass: a limb bone of no length cannot bend.
        const auto isTorso = [](int b) {
            return b == BoneIndex(HumanBodyBones::Spine) || b == BoneIndex(HumanBodyBones::Chest) ||
                   b == BoneIndex(HumanBodyBones::UpperChest);
        };
        // If the target is Spine and its joint coincides with this one, the target becomes Spine's
        // own aim bone, and so on until there is some length or the target is not a torso bone.
        // The hop limit ends the loop even if aim bones formed a circle.
        for (int hop = 0; glm::length(direction) < kShortestBone && hop < kHumanBoneCount; ++hop) {
            if (!isTorso(to) || skeleton.aimBone[to] == kNoBone) break;
            to = skeleton.aimBone[to];
            direction = joints[to] - joints[from];
        }
    }
    // Covers fixed directions too; normalising a zero vector would give NaN.
    if (glm::length(direction) < kShortestBone) return std::nullopt;
    return glm::normalize(direction);
}

HumanoidResult<void> BuildFrame(HumanSkeleton& skeleton, const std::array<glm::vec3, kHumanBoneCount>& joints,
                                const glm::quat& boneRotation, const glm::quat& transformParentRotation,
                                int bone) {
    const MuscleFrameRule rule = GetMuscleFrameRule(BoneAt(bone));
    const auto x = FrameDirection(skeleton, joints, bone, rule);
    if (!x) return Fail(HumanoidErrorCode::NotATPose, BoneLabel(bone) + " has no length in the rest pose");
    const glm::vec3 across = glm::cross(rule.reference, *x);
    if (glm::length(across) < kLeastFrameSine) {
        return Fail(HumanoidErrorCode::NotATPose,
                    BoneLabel(bone) + " points along its reference axis; is the rest pose a T-pose?");
    }
    const glm::vec3 y = glm::normalize(across);
    const glm::quat frame = glm::quat_cast(glm::mat3(*x, y, glm::cross(*x, y)));
    const glm::quat zeroOffset =
        glm::normalize(glm::quat(1.0f, rule.zeroOffset.x, rule.zeroOffset.y, rule.zeroOffset.z));

    MuscleFrame& out = skeleton.frames[bone];
    out.postRotation = glm::normalize(glm::conjugate(boneRotation) * frame);
    out.preRotation = glm::normalize(glm::conjugate(transformParentRotation) * zeroOffset * frame);
    out.sign = rule.sign;
    const auto muscles = MusclesOfBone(BoneAt(bone));
    for (int axis = 0; axis < 3; ++axis) {
        if (!muscles[axis]) continue;
        const MuscleInfo& info = GetMuscleInfo(*muscles[axis]);
        out.muscle[axis] = MuscleIndex(*muscles[axis]);
        out.minRadians[axis] = glm::radians(info.minDegrees);
        out.maxRadians[axis] = glm::radians(info.maxDegrees);
    }
    return {};
}

// The first candidate the avatar has wins, so the order in the rule is a preference. kNoBone also
// results when none of the candidates is present.
int ChooseAimBone(const HumanSkeleton& skeleton, const MuscleFrameRule& rule) {
    if (rule.aim != FrameAim::TowardsBone) return kNoBone;
    for (HumanBodyBones candidate : rule.aimBones) {
        if (skeleton.Has(candidate)) return BoneIndex(candidate);
    }
    return kNoBone;
}

// Where each present bone is in the rest pose, in the avatar frame.
struct RestBones {
    std::array<BonePlacement, kHumanBoneCount> world{};
    std::array<glm::quat, kHumanBoneCount> transformParentRotation{};
    std::array<glm::vec3, kHumanBoneCount> joints{};
};

// Presence, parents and rest placements of the bones, each checked to hang below its human parent.
HumanoidResult<void> ReadBones(const AvatarDescription& description, const RestNodes& nodes,
                               const std::vector<int>& boneOfNode, HumanSkeleton& skeleton, RestBones& rest) {
    for (HumanBodyBones bone : ParentFirstBoneOrder()) {
        const int b = BoneIndex(bone);
        const int node = description.humanBones[b];
        if (node == kNoNode) continue;
        const int expected = ExpectedParentBone(description, bone);
        if (NearestBoneAbove(description, boneOfNode, node) != expected) {
            const std::string where = expected == kNoBone ? "no other bone" : BoneLabel(expected);
            return Fail(HumanoidErrorCode::BoneOutOfPlace, BoneLabel(b) + " must hang below " + where);
        }
        const int parentNode = description.nodes[node].parent;
        const BonePlacement transformParent = parentNode == -1 ? BonePlacement{} : nodes.world[parentNode];
        const BonePlacement parentBone =
            expected == kNoBone ? BonePlacement{} : nodes.world[description.humanBones[expected]];

        skeleton.present[b] = true;
        skeleton.parent[b] = expected;
        skeleton.parentOffset[b] = Mirrored(skeleton.mirror, parentBone.Inverse() * transformParent);
        skeleton.restLocal[b] = Mirrored(skeleton.mirror, nodes.local[node]);
        rest.world[b] = Mirrored(skeleton.mirror, nodes.world[node]);
        rest.transformParentRotation[b] = skeleton.mirror.Apply(transformParent.rotation);
        rest.joints[b] = rest.world[b].position;
    }
    return {};
}

// The default mass shares of the present bones, scaled to sum to 1.
void ShareMasses(HumanSkeleton& skeleton) {
    // Dividing by the total spreads the shares of absent bones over the present ones: two bones
    // with defaults 3 and 1 would get 0.75 and 0.25.
    float total = 0.0f;
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (skeleton.present[b]) total += DefaultBoneMass(BoneAt(b));
    }
    for (int b = 0; b < kHumanBoneCount; ++b) {
        skeleton.mass[b] = skeleton.present[b] ? DefaultBoneMass(BoneAt(b)) / total : 0.0f;
    }
}

}  // namespace

HumanoidResult<HumanSkeleton> BuildHumanSkeleton(const AvatarDescription& description) {
    RestNodes nodes;
    KELVARO_TRY_VOID(ReadNodes(description, nodes));
    std::vector<int> boneOfNode;
    KELVARO_TRY_VOID(CheckBoneAssignment(description, boneOfNode));

    HumanSkeleton skeleton;
    skeleton.mirror = AvatarFrameMirror(description.facing);
    skeleton.parent.fill(kNoBone);
    skeleton.aimBone.fill(kNoBone);
    RestBones rest;
    KELVARO_TRY_VOID(ReadBones(description, nodes, boneOfNode, skeleton, rest));

    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (skeleton.present[b]) skeleton.aimBone[b] = ChooseAimBone(skeleton, GetMuscleFrameRule(BoneAt(b)));
    }
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (!skeleton.present[b]) continue;
        KELVARO_TRY_VOID(
            BuildFrame(skeleton, rest.joints, rest.world[b].rotation, rest.transformParentRotation[b], b));
    }

    ShareMasses(skeleton);
    const glm::vec3 center = CenterOfMass(skeleton, rest.joints);
    if (!(center.y > kShortestBone)) {
        return Fail(HumanoidErrorCode::NotATPose, "the centre of mass is not above the avatar root");
    }
    skeleton.humanScale = center.y;
    skeleton.restBodyRotation = BodyOrientation(rest.joints);
    return skeleton;
}

}  // namespace kelvaro
