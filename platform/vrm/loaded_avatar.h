// An avatar that the importer has built: its root object, with every mesh still hidden.
//
// The root carries, for a VRM file of either version: VrmMeta; an Animator with the humanoid description
// (when the file's humanoid bones make a usable humanoid); VrmBlendShapeProxy (when it has blend shape
// groups or expressions); VrmLookAtHead with VrmLookAtBoneApplier or VrmLookAtBlendShapeApplier (when
// there is a head bone); VrmNodeConstraints (VRM 1.0, when it has node constraints); VrmSpringBone (when
// it has spring bones).
// A VRM 1.0 model, which its file has facing +Z, is turned half a turn below its root (each top node), so
// the root of every VRM avatar faces −Z as VRM 0.x's do and the application treats both alike.
// A plain glTF root carries none of them. Below the root: one object per glTF node, with the renderers.
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/render/mesh_renderer.h"

namespace kelvaro::vrm {

class FastSpringBoneSystem;

class LoadedAvatar {
public:
    LoadedAvatar() = default;
    LoadedAvatar(Ref<GameObject> root, std::vector<Ref<render::Renderer>> renderers)
        : root_(std::move(root)), renderers_(std::move(renderers)) {}

    // Empty once the avatar has been destroyed.
    GameObject* root() const { return root_.Get(); }
    const std::vector<Ref<render::Renderer>>& renderers() const { return renderers_; }

    void ShowMeshes() const;
    // Skinned meshes keep deforming when their bounds leave the view (a posed avatar outgrows them).
    void EnableUpdateWhenOffscreen() const;
    // Hands the avatar's spring bones to the fast system; false when it has none.
    bool ReplaceSpringBonesWithFastSystem(FastSpringBoneSystem& system) const;

private:
    Ref<GameObject> root_;
    std::vector<Ref<render::Renderer>> renderers_;
};

}  // namespace kelvaro::vrm
