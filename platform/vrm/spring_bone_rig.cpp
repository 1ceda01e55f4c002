#include "platform/vrm/spring_bone_rig.h"

#include <map>
#include <set>
#include <string>

#include "platform/engine/warning_tally.h"

namespace kelvaro::vrm {
namespace {

// The file's vectors are in the exporter's left-handed space.
glm::vec3 ToGltfSpace(const glm::vec3& v) {
    // A mirror through the XY plane: (0.1, 0.2, 0.3) becomes (0.1, 0.2, −0.3). Radii need no
    // conversion.
    return {v.x, v.y, -v.z};
}

constexpr float kLeafTailLength = 0.07f;

class RigBuilder {
public:
    RigBuilder(SpringBoneRig& rig, WarningTally& warnings) : rig_(rig), warnings_(warnings) {}

    // Gives the object's index in rig_.watched, adding it on first use, so an object that is both
    // anchor and collider is listed once.
    int Watch(GameObject& object) {
        const auto found = watchedIndex_.find(&object);
        if (found != watchedIndex_.end()) return found->second;
        const int index = static_cast<int>(rig_.watched.size());
        rig_.watched.emplace_back(&object);
        watchedIndex_[&object] = index;
        return index;
    }

    void AddChain(GameObject& root, int group) {
        if (root.parent() == nullptr || claimed_.count(&root) != 0) {
            warnings_.Add("root simulated twice",
                          "VRM spring bone root \"" + root.name() + "\" is already simulated; skipped");
            return;
        }
        SpringChain chain;
        chain.firstJoint = rig_.joints.size();
        chain.anchor = Watch(*root.parent());
        chain.group = group;
        struct Pending {
            GameObject* object;
            int parent;
        };
        std::vector<Pending> pending{{&root, -1}};
        while (!pending.empty()) {
            const Pending next = pending.back();
            pending.pop_back();
            if (!claimed_.insert(next.object).second) continue;
            const int index = static_cast<int>(rig_.joints.size());
            rig_.joints.push_back(MakeJoint(*next.object, next.parent));
            rig_.joints.back().group = group;
            rig_.jointObjects.emplace_back(next.object);
            for (size_t c = next.object->childCount(); c-- > 0;)
                pending.push_back({&next.object->child(c), index});
        }
        chain.jointCount = rig_.joints.size() - chain.firstJoint;
        rig_.chains.push_back(chain);
    }

    // Takes the joint objects of one chain: false when an earlier chain already simulates one of them.
    bool Claim(const std::vector<GameObject*>& objects) {
        for (GameObject* object : objects) {
            if (claimed_.count(object) != 0) return false;
        }
        claimed_.insert(objects.begin(), objects.end());
        return true;
    }

private:
    SpringJoint MakeJoint(GameObject& object, int parent) const {
        const Transform& t = object.transform();
        SpringJoint joint;
        joint.parent = parent;
        joint.localPosition = t.localPosition();
        joint.restLocalRotation = t.localRotation();
        joint.localScale = t.localScale();
        if (object.childCount() > 0) {
            joint.tail = object.child(0).transform().localPosition();
        } else {
            // A leaf: 7 cm on, along the line from its parent.
            const glm::vec3 position = t.position();
            // The parent exists: AddChain refuses roots without one, and other joints were reached
            // through theirs.
            const glm::vec3 along = position - object.parent()->transform().position();
            const float length = glm::length(along);
            const glm::vec3 direction = length > 1e-6f ? along / length : glm::vec3(0.0f, -1.0f, 0.0f);
            // The 7 cm are laid out in the world, then brought into the joint's space.
            joint.tail = t.InverseTransformPoint(position + direction * kLeafTailLength);
        }
        return joint;
    }

    SpringBoneRig& rig_;
    WarningTally& warnings_;
    std::map<const GameObject*, int> watchedIndex_;
    std::set<const GameObject*> claimed_;
};

}  // namespace

SpringBoneRig BuildSpringBoneRig(const AvatarParts& parts, const Vrm0SecondaryAnimation& secondary) {
    SpringBoneRig rig;
    WarningTally warnings;
    RigBuilder builder(rig, warnings);

    std::vector<int> colliderGroupIndex(secondary.colliderGroups.size(), -1);
    for (size_t g = 0; g < secondary.colliderGroups.size(); ++g) {
        const Vrm0ColliderGroup& source = secondary.colliderGroups[g];
        GameObject* object = parts.Node(source.node);
        if (object == nullptr) {
            warnings.Add("collider group without node",
                         "VRM collider group " + std::to_string(g) + " names no node; skipped");
            continue;
        }
        SpringColliderGroup group;
        const int watched = builder.Watch(*object);
        for (const Vrm0SphereCollider& sphere : source.colliders) {
            group.colliders.push_back(static_cast<int>(rig.colliders.size()));
            rig.colliders.push_back({watched, ToGltfSpace(sphere.offset), sphere.radius});
        }
        colliderGroupIndex[g] = static_cast<int>(rig.colliderGroups.size());
        rig.colliderGroups.push_back(group);
    }

    for (const Vrm0BoneGroup& source : secondary.boneGroups) {
        SpringGroup group;
        group.stiffness = source.stiffiness;
        group.gravityPower = source.gravityPower;
        group.gravityDir = ToGltfSpace(source.gravityDir);
        group.dragForce = source.dragForce;
        group.hitRadius = source.hitRadius;
        if (GameObject* center = parts.Node(source.center)) group.center = builder.Watch(*center);
        for (const int index : source.colliderGroups) {
            if (index >= 0 && static_cast<size_t>(index) < colliderGroupIndex.size() &&
                colliderGroupIndex[static_cast<size_t>(index)] >= 0) {
                group.colliderGroups.push_back(colliderGroupIndex[static_cast<size_t>(index)]);
            }
        }
        const int groupIndex = static_cast<int>(rig.groups.size());
        rig.groups.push_back(std::move(group));
        for (const int bone : source.bones) {
            if (GameObject* root = parts.Node(bone)) builder.AddChain(*root, groupIndex);
        }
    }
    return rig;
}

SpringBoneRig BuildSpringBoneRig(const AvatarParts& parts, const Vrm1SpringBone& springBone) {
    SpringBoneRig rig;
    WarningTally warnings;
    RigBuilder builder(rig, warnings);

    std::vector<int> colliderIndex(springBone.colliders.size(), -1);
    for (size_t c = 0; c < springBone.colliders.size(); ++c) {
        const Vrm1Collider& source = springBone.colliders[c];
        GameObject* object = parts.Node(source.node);
        if (object == nullptr) {
            warnings.Add("collider without node",
                         "VRM collider " + std::to_string(c) + " names no node; skipped");
            continue;
        }
        colliderIndex[c] = static_cast<int>(rig.colliders.size());
        rig.colliders.push_back(
            {builder.Watch(*object), source.offset, source.radius, source.capsule, source.tail});
    }
    for (const Vrm1ColliderGroup& source : springBone.colliderGroups) {
        SpringColliderGroup group;
        for (const int index : source.colliders) {
            if (index >= 0 && static_cast<size_t>(index) < colliderIndex.size() &&
                colliderIndex[static_cast<size_t>(index)] >= 0) {
                group.colliders.push_back(colliderIndex[static_cast<size_t>(index)]);
            }
        }
        rig.colliderGroups.push_back(std::move(group));
    }

    for (const Vrm1Spring& spring : springBone.springs) {
        std::vector<GameObject*> objects;
        for (const Vrm1SpringJoint& joint : spring.joints) objects.push_back(parts.Node(joint.node));
        bool linked = objects.size() >= 2 && objects[0] != nullptr && objects[0]->parent() != nullptr;
        for (size_t j = 1; linked && j < objects.size(); ++j)
            linked = objects[j] != nullptr && objects[j]->parent() == objects[j - 1];
        if (!linked || !builder.Claim({objects.begin(), objects.end() - 1})) {
            warnings.Add("unusable spring",
                         "VRM spring \"" + spring.name +
                             "\" is not a chain of parent and child nodes of its own; skipped");
            continue;
        }
        SpringChain chain;
        chain.firstJoint = rig.joints.size();
        chain.anchor = builder.Watch(*objects[0]->parent());
        chain.group = static_cast<int>(rig.groups.size());
        const int center =
            parts.Node(spring.center) != nullptr ? builder.Watch(*parts.Node(spring.center)) : -1;
        std::vector<int> colliderGroups;
        for (const int index : spring.colliderGroups) {
            if (index >= 0 && static_cast<size_t>(index) < rig.colliderGroups.size())
                colliderGroups.push_back(index);
        }
        for (size_t j = 0; j + 1 < objects.size(); ++j) {
            const Vrm1SpringJoint& source = spring.joints[j];
            SpringGroup group;
            group.stiffness = source.stiffness;
            group.gravityPower = source.gravityPower;
            const float length = glm::length(source.gravityDir);
            group.gravityDir = length > 1e-6f ? source.gravityDir / length : glm::vec3(0.0f, -1.0f, 0.0f);
            group.dragForce = source.dragForce;
            group.hitRadius = source.hitRadius;
            group.center = center;
            group.colliderGroups = colliderGroups;
            const Transform& t = objects[j]->transform();
            SpringJoint joint;
            joint.parent = j == 0 ? -1 : static_cast<int>(rig.joints.size()) - 1;
            joint.localPosition = t.localPosition();
            joint.restLocalRotation = t.localRotation();
            joint.localScale = t.localScale();
            joint.tail = objects[j + 1]->transform().localPosition();
            joint.group = static_cast<int>(rig.groups.size());
            rig.groups.push_back(std::move(group));
            rig.joints.push_back(joint);
            rig.jointObjects.emplace_back(objects[j]);
        }
        chain.jointCount = rig.joints.size() - chain.firstJoint;
        rig.chains.push_back(chain);
    }
    return rig;
}

}  // namespace kelvaro::vrm
