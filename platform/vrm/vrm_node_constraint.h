// The node constraints of a VRM 1.0 avatar (VRMC_node_constraint), on its root: nodes that follow
// another node's rotation (rotation), its twist about one axis (roll), or turn one axis towards it (aim),
// each by its weight from the node's rest rotation.
//
// While enabled it applies them every frame after animation (the PostAnimation stage, before the spring
// bones that the importer attaches after it), in the file's node order. A constraint whose node or
// source is gone does nothing.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm1_schema.h"

namespace kelvaro::vrm {

class VrmNodeConstraints : public Component {
public:
    struct Constraint {
        Ref<GameObject> node;
        Ref<GameObject> source;
        Vrm1NodeConstraint::Kind kind = Vrm1NodeConstraint::Kind::Rotation;
        glm::vec3 axis{1.0f, 0.0f, 0.0f};  // roll axis, or aim axis with its sign
        float weight = 1.0f;
        glm::quat nodeRest{1.0f, 0.0f, 0.0f, 0.0f};  // local rotations at load
        glm::quat sourceRest{1.0f, 0.0f, 0.0f, 0.0f};
    };

    explicit VrmNodeConstraints(std::vector<Constraint> constraints) : constraints_(std::move(constraints)) {}

    const std::vector<Constraint>& constraints() const { return constraints_; }
    // Applies every constraint now.
    void Apply() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Constraint> constraints_;
    StageHandle stage_;
};

// Nothing when the file has no usable constraint (a node or source that does not exist, a node that is its
// own source, an unknown axis: skipped with a warning).
VrmNodeConstraints* AttachNodeConstraints(const AvatarParts& parts,
                                          const std::vector<Vrm1NodeConstraint>& constraints);

}  // namespace kelvaro::vrm
