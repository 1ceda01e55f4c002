// Builds an avatar in the scene from a parsed model: the importer context of one load.
//
// The work is cut into steps (start decoding the images on the job pool, wait for them, textures,
// materials, one mesh per step, the node tree, renderers, then the VRM modules in a fixed order: meta,
// humanoid, blend shapes (expressions), look-at, node constraints (VRM 1.0), spring bones). Step() does the
// next one, so a caller can spread a load over frames; LoadNow() does them all at once (and helps decode on
// the calling thread).
//
// The root stays inactive while it is built and its meshes stay hidden until LoadedAvatar::ShowMeshes.
// A failed import, or one dropped before it finishes, destroys what it built; a finished one leaves
// the avatar to the caller. Built on the main thread; only image decoding runs on the pool's workers
// (a dropped import leaves its decoding job to finish on its own data).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/image_decoder.h"
#include "platform/vrm/load_error.h"
#include "platform/vrm/loaded_avatar.h"
#include "platform/vrm/mesh_builder.h"
#include "platform/vrm/renderer_builder.h"
#include "platform/vrm/vrm_document.h"
#include "platform/vrm/vrm_humanoid.h"

namespace kelvaro::vrm {

class VrmBlendShapeProxy;

class AvatarImporter {
public:
    // vrm: the file's VRM data of either version (ReadVrm, ReadVrm0), or nothing to build the model as
    // plain glTF. The pool decodes the images and must outlive the importer.
    AvatarImporter(Scene& scene, JobPool& jobs, ParsedModelPtr model,
                   std::optional<VrmDocument> vrm = std::nullopt);
    ~AvatarImporter();
    AvatarImporter(const AvatarImporter&) = delete;
    AvatarImporter& operator=(const AvatarImporter&) = delete;

    // Does the next step; true once the import has finished, successfully or not.
    bool Step();
    bool finished() const { return result_.has_value(); }
    // The result; only once finished.
    LoadResult<LoadedAvatar> TakeResult();
    // Every remaining step now.
    LoadResult<LoadedAvatar> LoadNow();

private:
    enum class Stage {
        StartDecoding,
        WaitForImages,
        Textures,
        Materials,
        Meshes,
        Nodes,
        Renderers,
        Meta,
        Humanoid,
        BlendShapes,
        LookAt,
        Constraints,
        SpringBones,
        Activate,
        Done,
    };

    LoadResult<void> RunStep();
    void StartDecoding();
    LoadResult<void> TakeDecodedImages();
    LoadResult<void> BuildNextMesh();
    LoadResult<void> BuildNodes();
    void RunVrmStage(Stage stage, const Vrm0Data& vrm);
    void RunVrmStage(Stage stage, const Vrm1Data& vrm);
    void Fail(LoadError error);
    void Succeed();

    Scene& scene_;
    JobPool& jobs_;
    ParsedModelPtr model_;
    std::optional<VrmDocument> vrm_;
    Stage stage_ = Stage::StartDecoding;
    bool immediate_ = false;

    Job<LoadResult<DecodedImageList>> decoding_;
    LoadResult<DecodedImageList> decoded_ = DecodedImageList();
    std::vector<std::optional<DecodedImage>> images_;

    AvatarParts parts_;
    render::MaterialPtr defaultMaterial_;
    std::vector<MeshUse> meshUses_;
    size_t nextMesh_ = 0;
    MeshBudget meshBudget_;
    IndexLists indexLists_;
    std::map<MeshUse, BuiltMesh> meshes_;
    HumanBoneRefs humanBones_;
    Ref<VrmBlendShapeProxy> blendShapes_;

    std::optional<LoadResult<LoadedAvatar>> result_;
};

}  // namespace kelvaro::vrm
