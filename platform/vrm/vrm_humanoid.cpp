#include "platform/vrm/vrm_humanoid.h"

#include <array>
#include <string>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/warning_tally.h"
#include "platform/humanoid/avatar.h"

namespace kelvaro::vrm {

namespace {

// The thumb bones whose names differ between the versions, as (VRM 1.0 name, VRM 0.x name) per side.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kRenamedThumbs{{
    {"leftThumbMetacarpal", "leftThumbProximal"},
    {"leftThumbProximal", "leftThumbIntermediate"},
    {"leftThumbDistal", "leftThumbDistal"},
    {"rightThumbMetacarpal", "rightThumbProximal"},
    {"rightThumbProximal", "rightThumbIntermediate"},
    {"rightThumbDistal", "rightThumbDistal"},
}};

bool IsThumb(HumanBodyBones bone) {
    for (const auto& [vrm1, vrm0] : kRenamedThumbs) {
        if (HumanBoneFromVrmName(vrm0) == bone) return true;
    }
    return false;
}

template <class Entry, class NameToBone>
HumanBoneRefs ReadBones(const AvatarParts& parts, const std::vector<Entry>& entries, NameToBone nameToBone) {
    HumanBoneRefs bones;
    WarningTally warnings;
    for (const Entry& entry : entries) {
        const std::optional<HumanBodyBones> bone = nameToBone(entry.bone);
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

}  // namespace

std::optional<HumanBodyBones> HumanBoneFromVrm1Name(std::string_view name) {
    for (const auto& [vrm1, vrm0] : kRenamedThumbs) {
        if (vrm1 == name) return HumanBoneFromVrmName(vrm0);
    }
    const std::optional<HumanBodyBones> bone = HumanBoneFromVrmName(name);
    // 0.x's thumbIntermediate has no 1.0 name of its own.
    if (bone && IsThumb(*bone)) return std::nullopt;
    return bone;
}

std::string Vrm1BoneName(HumanBodyBones bone) {
    for (const auto& [vrm1, vrm0] : kRenamedThumbs) {
        if (HumanBoneFromVrmName(vrm0) == bone) return std::string(vrm1);
    }
    return std::string(VrmBoneName(bone));
}

HumanBoneRefs ReadHumanBones(const AvatarParts& parts, const Vrm0Humanoid& humanoid) {
    return ReadBones(parts, humanoid.humanBones, HumanBoneFromVrmName);
}

HumanBoneRefs ReadHumanBones(const AvatarParts& parts, const std::vector<Vrm1HumanBone>& humanBones) {
    return ReadBones(parts, humanBones, HumanBoneFromVrm1Name);
}

Animator* AttachAnimator(const AvatarParts& parts, const HumanBoneRefs& bones) {
    HumanBoneObjects objects{};
    bool any = false;
    for (size_t b = 0; b < bones.size(); ++b) {
        objects[b] = bones[b].Get();
        any = any || objects[b] != nullptr;
    }
    // Without a single bone there is nothing to build, so this returns quietly, with no warning.
    if (!any) return nullptr;
    // VRM 0.x avatars face −Z, and VRM 1.0 ones once the importer has turned them.
    auto avatar = Avatar::Create(*parts.root, objects, AvatarFacing::NegativeZ);
    if (!avatar) {
        LogWarning("the VRM humanoid bones do not make a usable humanoid (" + avatar.error().message +
                   "); the avatar cannot be posed");
        return nullptr;
    }
    // Added only once the humanoid description exists, so a failure leaves the root without a
    // half-configured Animator.
    Animator& animator = parts.root->AddComponent<Animator>();
    animator.SetAvatar(avatar.value());
    return &animator;
}

}  // namespace kelvaro::vrm
