#include "platform/vrm/vrm_node_constraint.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/engine/warning_tally.h"
#include "platform/vrm/from_to_rotation.h"

namespace kelvaro::vrm {
namespace {

std::optional<glm::vec3> AxisNamed(const std::string& name) {
    if (name == "X" || name == "PositiveX") return glm::vec3(1.0f, 0.0f, 0.0f);
    if (name == "Y" || name == "PositiveY") return glm::vec3(0.0f, 1.0f, 0.0f);
    if (name == "Z" || name == "PositiveZ") return glm::vec3(0.0f, 0.0f, 1.0f);
    if (name == "NegativeX") return glm::vec3(-1.0f, 0.0f, 0.0f);
    if (name == "NegativeY") return glm::vec3(0.0f, -1.0f, 0.0f);
    if (name == "NegativeZ") return glm::vec3(0.0f, 0.0f, -1.0f);
    return std::nullopt;
}

glm::quat Solve(const VrmNodeConstraints::Constraint& c) {
    const Transform& node = c.node->transform();
    const Transform& source = c.source->transform();
    using Kind = Vrm1NodeConstraint::Kind;
    switch (c.kind) {
        case Kind::Rotation: {
            const glm::quat delta = glm::conjugate(c.sourceRest) * source.localRotation();
            return glm::slerp(c.nodeRest, c.nodeRest * delta, c.weight);
        }
        case Kind::Roll: {
            const glm::quat delta = glm::conjugate(c.sourceRest) * source.localRotation();
            const glm::quat inParent = c.sourceRest * delta * glm::conjugate(c.sourceRest);
            const glm::quat inNode = glm::conjugate(c.nodeRest) * inParent * c.nodeRest;
            const glm::vec3 turned = glm::normalize(inNode * c.axis);
            // What remains of the turn once the axis is brought back: the twist about it.
            const glm::quat twist = glm::conjugate(FromToRotation(c.axis, turned)) * inNode;
            return glm::slerp(c.nodeRest, c.nodeRest * twist, c.weight);
        }
        case Kind::Aim: {
            const GameObject* parent = c.node->parent();
            const glm::quat parentWorld =
                parent != nullptr ? parent->transform().rotation() : glm::quat(1, 0, 0, 0);
            const glm::vec3 from = glm::normalize(parentWorld * c.nodeRest * c.axis);
            const glm::vec3 along = source.position() - node.position();
            if (glm::length(along) < 1e-6f) return c.nodeRest;
            const glm::quat aim = FromToRotation(from, glm::normalize(along));
            return glm::slerp(c.nodeRest, glm::conjugate(parentWorld) * aim * parentWorld * c.nodeRest,
                              c.weight);
        }
    }
    return c.nodeRest;
}

}  // namespace

void VrmNodeConstraints::Apply() const {
    for (const Constraint& constraint : constraints_) {
        if (!constraint.node || !constraint.source) continue;
        constraint.node->transform().SetLocalRotation(glm::normalize(Solve(constraint)));
    }
}

void VrmNodeConstraints::OnEnable() {
    stage_ = scene().AddStageCallback(FrameStage::PostAnimation, [this] { Apply(); });
}

void VrmNodeConstraints::OnDisable() {
    stage_.Reset();
}

VrmNodeConstraints* AttachNodeConstraints(const AvatarParts& parts,
                                          const std::vector<Vrm1NodeConstraint>& constraints) {
    std::vector<VrmNodeConstraints::Constraint> built;
    WarningTally warnings;
    for (const Vrm1NodeConstraint& source : constraints) {
        GameObject* node = parts.Node(source.node);
        GameObject* from = parts.Node(source.source);
        const std::optional<glm::vec3> axis =
            AxisNamed(source.kind == Vrm1NodeConstraint::Kind::Aim ? source.aimAxis : source.rollAxis);
        if (node == nullptr || from == nullptr || node == from || !axis) {
            warnings.Add("unusable constraint", "VRM node constraint on node " + std::to_string(source.node) +
                                                    " names no usable source or axis; skipped");
            continue;
        }
        built.push_back({node, from, source.kind, *axis, std::clamp(source.weight, 0.0f, 1.0f),
                         node->transform().localRotation(), from->transform().localRotation()});
    }
    if (built.empty()) return nullptr;
    return &parts.root->AddComponent<VrmNodeConstraints>(std::move(built));
}

}  // namespace kelvaro::vrm
