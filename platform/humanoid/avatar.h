// An avatar's humanoid description bound to its scene objects: the built skeleton (human_skeleton.h)
// and, per humanoid bone number, a non-owning reference to the bone's object, read as empty once the
// object is destroyed or when the avatar has no such bone.
//
// Create reads the bones' current local placements as the T-pose, so call it right after loading, before
// anything poses the avatar. One Avatar serves one avatar instance; share it through shared_ptr.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/humanoid/avatar_description.h"
#include "platform/humanoid/human_skeleton.h"
#include "platform/humanoid/humanoid_error.h"

namespace kelvaro {

// Per humanoid bone number, its object (nullptr: the avatar has no such bone).
using HumanBoneObjects = std::array<GameObject*, kHumanBoneCount>;

struct VrmHumanBone {
    std::string_view vrmName;  // "leftUpperArm", as a VRM 0.x humanoid bone map names it
    GameObject* object = nullptr;
};

// The bone objects that a VRM 0.x humanoid bone map names. Unknown names are skipped with a warning;
// a bone named twice is an error (BadBoneAssignment).
HumanoidResult<HumanBoneObjects> HumanBoneObjectsFromVrm(std::span<const VrmHumanBone> vrmBones);

// The import form for these objects: every node from the root down to each bone, with its current
// local placement. Fails when a bone object is not below the root.
HumanoidResult<AvatarDescription> DescribeAvatar(const GameObject& root, const HumanBoneObjects& bones,
                                                 AvatarFacing facing);

class Avatar {
public:
    static HumanoidResult<std::shared_ptr<const Avatar>> Create(
        GameObject& root, const HumanBoneObjects& bones, AvatarFacing facing = AvatarFacing::NegativeZ);

    const HumanSkeleton& skeleton() const { return skeleton_; }
    const Ref<GameObject>& root() const { return root_; }
    // The bone's object; empty when the avatar has no such bone or the object is gone.
    Ref<GameObject> GetBone(HumanBodyBones bone) const { return bones_.at(BoneIndex(bone)); }
    // The bone's transform, or nullptr likewise. Do not keep it past the current frame.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

private:
    Avatar(HumanSkeleton skeleton, Ref<GameObject> root, std::array<Ref<GameObject>, kHumanBoneCount> bones)
        : skeleton_(std::move(skeleton)), root_(std::move(root)), bones_(std::move(bones)) {}

    HumanSkeleton skeleton_;
    Ref<GameObject> root_;
    std::array<Ref<GameObject>, kHumanBoneCount> bones_;
};

}  // namespace kelvaro
