#include "platform/vrm/vrm_humanoid.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/engine/warning_tally.h"
#include "platform/humanoid/avatar.h"

namespace kelvaro::vrm {

HumanBoneRefs ReadHumanBones(const AvatarParts& parts, const Vrm0Humanoid& humanoid) {
    HumanBoneRefs bones;
    WarningTally warnings;
    for (const Vrm0HumanBone& entry : humanoid.humanBones) {
        const std::optional<HumanBodyBones> bone = HumanBoneFromVrmName(entry.bone);
        GameObject* node = parts.Node(entry.node);
        if (!bone || node == nullptr) {
            warnings.Add("unknown bone", "VRM humanoid bone \"" + entry.bone + "\" (node " +
                                             std::to_string(entry.node) +
                                             ") is unknown or names no node; skipped");
            continue;
        }
        Ref<GameObject>& slot = bones[static_cast<size_t>(BoneIndex(*bone))];
        if (slot) {
            warnings.Add("bone twice",
                         "VRM humanoid bone \"" + entry.bone + "\" is given twice; the first one is kept");
            continue;
        }
        slot = node;
    }
    return bones;
}

Animator* AttachAnimator(const AvatarParts& parts, const HumanBoneRefs& bones) {
    HumanBoneObjects objects{};
    bool any = false;
    for (size_t b = 0; b < bones.size(); ++b) {
        objects[b] = bones[b].Get();
        any = any || objects[b] != nullptr;
    }
    if (!any) return nullptr;
    // VRM 0.x avatars face −Z.
    auto avatar = Avatar::Create(*parts.root, objects, AvatarFacing::NegativeZ);
    if (!avatar) {
        LogWarning("the VRM humanoid bones do not make a usable humanoid (" + avatar.error().message +
                   "); the avatar cannot be posed");
        return nullptr;
    }
    Animator& animator = parts.root->AddComponent<Animator>();
    animator.SetAvatar(avatar.value());
    return &animator;
}

}  // namespace kelvaro::vrm
