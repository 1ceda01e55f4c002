/*
 * Applies settings to a built avatar through references that may have gone empty, so each method
 * tests them before use and a partly destroyed avatar is handled quietly.
 */
#include "platform/vrm/loaded_avatar.h"

#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/fast_spring_bone_system.h"
#include "platform/vrm/vrm_spring_bone.h"

namespace kelvaro::vrm {

void LoadedAvatar::ShowMeshes() const {
    for (const Ref<render::Renderer>& renderer : renderers_) {
        if (renderer) renderer->SetEnabled(true);
    }
}

void LoadedAvatar::EnableUpdateWhenOffscreen() const {
    for (const Ref<render::Renderer>& renderer : renderers_) {
        // The cast gives null for other renderer types and for an empty reference, so both are
        // skipped.
        if (auto* skinned = dynamic_cast<render::SkinnedMeshRenderer*>(renderer.Get()))
            skinned->updateWhenOffscreen = true;
    }
}

bool LoadedAvatar::ReplaceSpringBonesWithFastSystem(FastSpringBoneSystem& system) const {
    VrmSpringBone* springs = root_ ? root_->GetComponent<VrmSpringBone>() : nullptr;
    if (springs == nullptr) return false;
    // Add ignores springs that have already joined, so repeated calls still return true.
    system.Add(*springs);
    return true;
}

}  // namespace kelvaro::vrm
