#include "platform/humanoid/avatar.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

// Adds the object and its ancestors below the root (parents first); returns its node index.
int AddNode(const GameObject& root, GameObject& object, std::unordered_map<const GameObject*, int>& index,
            AvatarDescription& description) {
    // Bones share ancestors; an object met before returns its existing index, so it never becomes
    // a second node.
    if (auto found = index.find(&object); found != index.end()) return found->second;
    // The climb stops only at a direct child of the root, so the object must lie below the root.
    // For root > Armature > Hips, asking for Hips adds Armature first (node 0, parent −1), then
    // Hips (node 1, parent 0).
    const int parent = object.parent() == &root ? -1 : AddNode(root, *object.parent(), index, description);
    const Transform& t = object.transform();
    description.nodes.push_back(
        {object.name(), parent, t.localPosition(), t.localRotation(), t.localScale()});
    const int added = static_cast<int>(description.nodes.size()) - 1;
    index.emplace(&object, added);
    return added;
}

}  // namespace

HumanoidResult<HumanBoneObjects> HumanBoneObjectsFromVrm(std::span<const VrmHumanBone> vrmBones) {
    HumanBoneObjects bones;
    bones.fill(nullptr);
    for (const VrmHumanBone& entry : vrmBones) {
        const auto bone = HumanBoneFromVrmName(entry.vrmName);
        // Unknown names leave before the duplicate test, so one that occurs twice is still only
        // skipped.
        if (!bone) {
            LogWarning("VRM humanoid bone \"" + std::string(entry.vrmName) +
                       "\" is not a humanoid bone; skipped");
            continue;
        }
        if (bones[BoneIndex(*bone)] != nullptr) {
            return HumanoidError{HumanoidErrorCode::BadBoneAssignment,
                                 "the VRM humanoid names " + std::string(entry.vrmName) + " twice"};
        }
        bones[BoneIndex(*bone)] = entry.object;
    }
    return bones;
}

HumanoidResult<AvatarDescription> DescribeAvatar(const GameObject& root, const HumanBoneObjects& bones,
                                                 AvatarFacing facing) {
    AvatarDescription description;
    description.facing = facing;
    std::unordered_map<const GameObject*, int> index;
    for (HumanBodyBones bone : ParentFirstBoneOrder()) {
        GameObject* object = bones[BoneIndex(bone)];
        if (object == nullptr) continue;
        // Must come before AddNode, whose climb relies on the object being below the root.
        if (!object->IsAlive() || !object->IsDescendantOf(root)) {
            return HumanoidError{
                HumanoidErrorCode::BadBinding,
                std::string(HumanBoneName(bone)) + " is not an object below the avatar root"};
        }
        description.humanBones[BoneIndex(bone)] = AddNode(root, *object, index, description);
    }
    return description;
}

HumanoidResult<std::shared_ptr<const Avatar>> Avatar::Create(GameObject& root, const HumanBoneObjects& bones,
                                                             AvatarFacing facing) {
    KELVARO_TRY(const AvatarDescription description, DescribeAvatar(root, bones, facing));
    KELVARO_TRY(HumanSkeleton skeleton, BuildHumanSkeleton(description));
    std::array<Ref<GameObject>, kHumanBoneCount> refs;
    for (int b = 0; b < kHumanBoneCount; ++b) refs[b] = Ref<GameObject>(bones[b]);
    return std::shared_ptr<const Avatar>(
        new Avatar(std::move(skeleton), Ref<GameObject>(root), std::move(refs)));
}

Transform* Avatar::GetBoneTransform(HumanBodyBones bone) const {
    // One null test covers both a bone the avatar lacks and a bone whose object has been
    // destroyed.
    GameObject* object = bones_.at(BoneIndex(bone)).Get();
    return object == nullptr ? nullptr : &object->transform();
}

}  // namespace kelvaro
