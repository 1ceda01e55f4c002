// The face driver of one avatar: it finds, once, the blend shapes of the thirteen expression channels
// (face_channel.h) on the avatar's face mesh and of the seven cheek-blush channels (blush_channel.h) on
// the two blush meshes, and afterwards writes the weights it is given to them.
//
// - Built with the face mesh (none for an avatar without a face), it resolves each face channel by
//   trying three names in a fixed order: its first name (by default "Face.M_F00_000_00_Fcl_…"; a scene may
//   give its own), then the bare "Fcl_…", then "Face.M_F00_000_Fcl_…"; its index is the first match, or −1.
// - AttachBlush takes a copy of the blush asset: the blush names are looked up on the right blush mesh
//   only, and the indices serve both blush meshes (they hold their shapes in the same order).
// - Writes pass the weight through unchanged (the engine's 0–100 scale, no clamping), to the right blush
//   mesh first, then the left one. A write to a channel that was not found (index −1), or whose mesh is
//   missing or gone, does nothing.
// It addresses the mesh shapes by name, not the avatar format's expression presets, and keeps no weights
// of its own: the current weights live on the meshes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/face/blush_channel.h"
#include "app/face/face_channel.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro {

class FaceExpressionDriver : public Component {
public:
    // The first name each face channel tries.
    using FirstNames = std::array<std::string, kFaceChannelCount>;
    static FirstNames DefaultFirstNames();

    explicit FaceExpressionDriver(OptionalRef<render::SkinnedMeshRenderer> faceMesh,
                                  const FirstNames& firstNames = DefaultFirstNames());

    // Resolves the blush channels on the children "Sekimen_R" and "Sekimen_L" of a copy of the blush
    // asset; a blush without its skinned mesh is logged and left undriven.
    void AttachBlush(const GameObject& blush);

    void SetChannel(FaceChannel channel, float weight);

    // The blush visibility ("Front") of both meshes.
    void SetBlushVisibility(float weight);
    // Signed: the two blushes move as mirror images. Above 0 the right mesh's "Right" and the left mesh's
    // "Left" become the weight; below 0 the right mesh's "Left" and the left mesh's "Right" become −weight.
    void SlideBlushSideways(float weight);
    // Signed: above 0 "Up" of both meshes becomes the weight; below 0 "Down" becomes −weight.
    void SlideBlushUpDown(float weight);
    // Signed: above 0 "Big" of both meshes becomes the weight; below 0 "Small" becomes −weight.
    // In all three signed writes 0 writes nothing, and the shape of the other sign keeps its weight.
    void ScaleBlush(float weight);

    // The shape a channel resolved to, or −1.
    std::int32_t ShapeIndex(FaceChannel channel) const { return faceIndices_[Index(channel)]; }
    std::int32_t ShapeIndex(BlushChannel channel) const { return blushIndices_[Index(channel)]; }
    render::SkinnedMeshRenderer* faceMesh() const { return faceMesh_.Get(); }
    const render::SkinnedMeshRenderer* rightBlushMesh() const { return rightBlush_.Get(); }
    const render::SkinnedMeshRenderer* leftBlushMesh() const { return leftBlush_.Get(); }

private:
    // The blush channel written on each mesh by one sign of a signed write.
    struct MirroredPair {
        BlushChannel right;
        BlushChannel left;
    };
    void WriteBlush(MirroredPair channels, float weight);
    void WriteSigned(MirroredPair positive, MirroredPair negative, float weight);

    Ref<render::SkinnedMeshRenderer> faceMesh_;
    Ref<render::SkinnedMeshRenderer> rightBlush_;
    Ref<render::SkinnedMeshRenderer> leftBlush_;
    std::array<std::int32_t, kFaceChannelCount> faceIndices_;
    std::array<std::int32_t, kBlushChannelCount> blushIndices_;
};

}  // namespace kelvaro
