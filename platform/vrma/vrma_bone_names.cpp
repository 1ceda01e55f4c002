#include "platform/vrma/vrma_bone_names.h"

#include <array>
#include <utility>

namespace kelvaro::vrma {
namespace {

constexpr std::array<std::pair<HumanBodyBones, std::string_view>, 6> kThumbs{{
    {HumanBodyBones::LeftThumbProximal, "leftThumbMetacarpal"},
    {HumanBodyBones::LeftThumbIntermediate, "leftThumbProximal"},
    {HumanBodyBones::LeftThumbDistal, "leftThumbDistal"},
    {HumanBodyBones::RightThumbProximal, "rightThumbMetacarpal"},
    {HumanBodyBones::RightThumbIntermediate, "rightThumbProximal"},
    {HumanBodyBones::RightThumbDistal, "rightThumbDistal"},
}};

}  // namespace

std::string_view Vrm1BoneName(HumanBodyBones bone) {
    for (const auto& [thumb, name] : kThumbs) {
        if (thumb == bone) return name;
    }
    return VrmBoneName(bone);
}

std::optional<HumanBodyBones> BoneFromVrm1Name(std::string_view name) {
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (Vrm1BoneName(BoneAt(b)) == name) return BoneAt(b);
    }
    return std::nullopt;
}

}  // namespace kelvaro::vrma
